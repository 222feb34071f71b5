// Runs the built zarvik-cli (path in ZARVIK_CLI) in a given directory and captures what it did.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct CliRun {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// stdoutPath, stderrPath: where the streams go instead of being captured ("/dev/full" to fail
// writes, a terminal's name).
CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& directory,
              const std::string& stdoutPath = "", const std::string& stderrPath = "");
