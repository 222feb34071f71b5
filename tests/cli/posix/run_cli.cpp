// Starting zarvik-cli as a child process with its output in temporary files.
#include "tests/cli/run_cli.h"

#include "tests/cli/posix/started_cli.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// Launches the program whose path is in the ZARVIK_CLI environment variable and gathers its
// results in two steps, start then finish, which RunCli chains for callers that need no overlap.
std::string CliPath() {
    const char* path = std::getenv("ZARVIK_CLI");
    // An empty value counts as unset; the null test comes first because *path may not be read from
    // a null pointer.
    if (!path || !*path)
        throw std::runtime_error("ZARVIK_CLI is not set");
    return path;
}

}  // namespace

ChildProgram StartCli(const std::vector<std::string>& args, const std::filesystem::path& directory,
                      const std::string& stdoutPath, const std::string& stderrPath) {
    return StartChildProgram(CliPath(), args, directory, stdoutPath, stderrPath);
}

CliRun FinishCli(const ChildProgram& started) {
    const ChildRun run = FinishChildProgram(started);
    // Filled by position in CliRun's field order; swapping the two texts would still compile.
    return {run.status, run.out, run.err};
}

CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& directory,
              const std::string& stdoutPath, const std::string& stderrPath) {
    return FinishCli(StartCli(args, directory, stdoutPath, stderrPath));
}
