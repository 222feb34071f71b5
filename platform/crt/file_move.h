// Moving a checked copy back where its save stood, when a sort must put its save folder back
// as it was: no byte is written again, so it needs no free space.
#pragma once

#include "platform/crt/file_fault.h"
#include "platform/crt/file_identity.h"

#include <filesystem>
#include <string_view>

namespace crt {

// Gives the plain file that the relative DOS path `from` names the new name `to` (a relative DOS
// path on the same disk, its folder resolved in any case, its last component taken as written)
// if the file is the one `identity` describes and no entry of that name stands there. Keeps its
// last-write time; the new name and the old one's going are on the disk when it returns.
FileFault MoveIfUnchanged(std::string_view from, std::string_view to, const FileIdentity& identity);

// The host half, one implementation per system.
FileFault MoveHostFileIfUnchanged(const std::filesystem::path& from,
                                  const std::filesystem::path& to, const FileIdentity& identity);

}  // namespace crt
