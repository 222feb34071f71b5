// POSIX hands the program its arguments as bytes, as the file system names things.
#include "platform/crt/program_arguments.h"

namespace crt {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace crt
