// The folder sync behind every new name the program gives a file.
#include "platform/crt/posix/folder_sync.h"

#include "platform/crt/posix/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace crt {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

bool SyncFolder(const std::filesystem::path& folder) {
    const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.valid() && (::fsync(directory.get()) == 0 || errno == EINVAL);
}

}  // namespace crt
