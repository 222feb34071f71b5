// The current directory, read and changed with the POSIX calls.
#include "platform/crt/current_dir.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace crt {

std::optional<std::string> CurrentDirectory() {
    std::vector<char> buffer(4096);
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr)
            return std::string(buffer.data());
        if (errno != ERANGE)
            return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
}

bool ChangeDirectory(const std::string& path) {
    return chdir(path.c_str()) == 0;
}

}  // namespace crt
