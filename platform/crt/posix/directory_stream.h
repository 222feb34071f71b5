// An open directory listing that closes itself.
#pragma once

#include <dirent.h>

#include <memory>

namespace crt {

struct DirectoryCloser {
    void operator()(DIR* stream) const { ::closedir(stream); }
};

// Empty when the directory cannot be opened.
using DirectoryStream = std::unique_ptr<DIR, DirectoryCloser>;

inline DirectoryStream OpenDirectory(const char* path) {
    return DirectoryStream(::opendir(path));
}

}  // namespace crt
