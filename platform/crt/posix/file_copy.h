// Copying one plain file as DOS COPY does, made safe against a crash in the middle.
#pragma once

#include <filesystem>
#include <functional>

namespace crt {

// Copies source to target, keeping source's last-write time and permission bits. The bytes go
// to a temporary dot-name in target's directory, which is renamed over target only once it is
// complete and mayRename agrees. False, with target untouched and no temporary left, when
// source is not a plain file, target exists as anything but a plain file, or any step fails.
bool CopyKeepingTime(const std::filesystem::path& source, const std::filesystem::path& target,
                     const std::function<bool()>& mayRename);

}  // namespace crt
