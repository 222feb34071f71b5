// Starting zarvik-cli as a child process with its output in temporary files.
#include "tests/cli/run_cli.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// RunCli prepares the argument vector and both output paths in the parent, then forks, and Exec
// turns the child into the program with streams 1 and 2 redirected. The parent waits for the child
// to end before it reads the temporary files, so the captured text is complete. A stream for which
// the caller named a path goes there instead, and its text in the result stays empty.
std::string CliPath() {
    const char* path = std::getenv("ZARVIK_CLI");
    if (!path || !*path)
        throw std::runtime_error("ZARVIK_CLI is not set");
    return path;
}

std::string TempFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvik-cli-XXXXXX").string();
    // mkstemp replaces the X's in place and creates the file, so the string becomes the real name
    // and Exec can open it without O_CREAT.
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw std::runtime_error("cannot make a temporary file");
    close(fd);
    return pattern;
}

std::string ReadAndRemove(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// In the child: only async-signal-safe calls until exec.
[[noreturn]] void Exec(const std::string& program, std::vector<char*>& argv,
                       const std::filesystem::path& directory, const std::string& out,
                       const std::string& err) {
    // Opened before chdir, so a relative stream path counts from the test's own directory.
    const int outFd = open(out.c_str(), O_WRONLY | O_TRUNC);
    const int errFd = open(err.c_str(), O_WRONLY | O_TRUNC);
    if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0 ||
        chdir(directory.c_str()) != 0)
        _exit(126);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers that the
    // child copied from the test program.
    _exit(127);
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& directory,
              const std::string& stdoutPath, const std::string& stderrPath) {
    const std::string program = CliPath();
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    // The pointers lead into words, which must not change after this. Built before the fork, as
    // allocating in the child is not async-signal-safe.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const std::string out = stdoutPath.empty() ? TempFile() : stdoutPath;
    const std::string err = stderrPath.empty() ? TempFile() : stderrPath;
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start zarvik-cli");
    if (child == 0)
        Exec(program, argv, directory, out, err);
    int wait = 0;
    waitpid(child, &wait, 0);
    CliRun run;
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    if (stdoutPath.empty())
        run.out = ReadAndRemove(out);
    if (stderrPath.empty())
        run.err = ReadAndRemove(err);
    return run;
}
