// The program's command-line arguments as the core keeps names: the bytes given on POSIX, UTF-8
// on Windows, where the narrow arguments would hold only what the code page can.
#pragma once

#include <string>
#include <vector>

namespace crt {

// The arguments after the program's name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace crt
