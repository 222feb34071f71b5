// Copying one plain file as DOS COPY does, made safe against a crash in the middle.
#pragma once

#include <filesystem>
#include <functional>

namespace crt {

// Copies source to a new file target, keeping source's last-write time and, where the file
// system holds them, its permission bits. The bytes go to a temporary dot-name in target's
// directory, which takes target's name only once it is complete and on the disk and mayRename
// agrees; true once the name is on the disk too. False, with no temporary left, when source
// is not a plain file, target exists (a copy never replaces a file) or any step fails.
bool CopyKeepingTime(const std::filesystem::path& source, const std::filesystem::path& target,
                     const std::function<bool()>& mayRename);

// Removes from the directory the temporaries of copies that a kill cut off.
void RemoveLeftoverTemporaries(const std::filesystem::path& directory);

}  // namespace crt
