// Children started with fork and exec, their output in temporary files.
#include "tests/support/posix/child_program.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Starting a child builds its argument list and picks its output files before the fork, which
// leaves the child only to redirect, change directory and exec. The returned record carries the
// process id and file names to the finishing call, which waits before it reads. Each started child
// needs one such call, which reaps it and removes its temporary files.
std::string TempFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvik-run-XXXXXX").string();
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
    // Without O_CREAT the files must exist already, as those of TempFile do. They are opened
    // before chdir, so a relative name counts from the parent's directory.
    const int outFd = open(out.c_str(), O_WRONLY | O_TRUNC);
    const int errFd = open(err.c_str(), O_WRONLY | O_TRUNC);
    if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0 ||
        chdir(directory.c_str()) != 0)
        _exit(126);
    // A relative program path is looked up after chdir, from the new directory, and PATH is not
    // searched. execv returns only on failure, which the parent then sees as status 127.
    execv(program.c_str(), argv.data());
    _exit(127);
}

}  // namespace

ChildProgram StartChildProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::filesystem::path& directory,
                               const std::string& stdoutPath, const std::string& stderrPath) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into words, which must not grow or go away before the exec.
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    ChildProgram child;
    child.ownsOut = stdoutPath.empty();
    child.ownsErr = stderrPath.empty();
    child.out = child.ownsOut ? TempFile() : stdoutPath;
    child.err = child.ownsErr ? TempFile() : stderrPath;
    child.process = fork();
    if (child.process < 0)
        throw std::runtime_error("cannot start " + program);
    if (child.process == 0)
        Exec(program, argv, directory, child.out, child.err);
    return child;
}

ChildRun FinishChildProgram(const ChildProgram& child) {
    int wait = 0;
    waitpid(child.process, &wait, 0);
    ChildRun run;
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    if (child.ownsOut)
        run.out = ReadAndRemove(child.out);
    if (child.ownsErr)
        run.err = ReadAndRemove(child.err);
    return run;
}
