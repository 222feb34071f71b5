// Whole programs as the benchmarks measure them: started in a directory, output to /dev/null.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// Runs the program (looked up on PATH) with `args` in `directory`, standard output to /dev/null.
// The seconds from start to exit; negative when it could not start or exited with non-zero.
double RunToNull(const std::vector<std::string>& args, const std::filesystem::path& directory);

// The most memory, in KiB, that one such run of the program held at once; 0 when it failed.
long PeakKiB(const std::vector<std::string>& args, const std::filesystem::path& directory);

}  // namespace bench
