// Deleting a save only while it is the very file recorded, and telling beforehand whether it
// could be deleted at all.
#pragma once

#include "platform/crt/file_fault.h"
#include "platform/crt/file_identity.h"

#include <filesystem>
#include <string_view>

namespace crt {

// None when the plain file that a relative DOS path names could be deleted now and a file of
// its name be written again in its folder, as far as the system tells without doing either: on
// POSIX the folder's permissions and the file's and the folder's flags, on Windows the file's
// attributes and an open for deleting it that no other program's open stands against.
FileFault CheckRemovable(std::string_view dosPath);

// Deletes the plain file that a relative DOS path names if it is the file `identity` describes,
// checked on the file itself the moment before, then makes sure it is gone. Changed, deleting
// nothing, when another file or none stands there; NotGone when the system reported the delete
// but the file still stands.
FileFault RemoveIfUnchanged(std::string_view dosPath, const FileIdentity& identity);

// The host halves of both, one implementation per system.
FileFault CheckHostRemovable(const std::filesystem::path& path);
FileFault RemoveHostFileIfUnchanged(const std::filesystem::path& path,
                                    const FileIdentity& identity);

}  // namespace crt
