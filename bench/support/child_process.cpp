// Starting a program with posix_spawn and waiting for it.
#include "bench/support/child_process.h"

#include "bench/support/paired.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

// Runs a program to its end in a given directory with its output discarded, and gives back either
// its wall time or the peak memory figure that a wrapper program prints. Both go through one spawn
// and wait helper, and a run counts only when the exit status is 0.
extern char** environ;

namespace bench {
namespace {

// Runs the program; with `report` set, its standard error goes there. Returns the exit status.
int Run(const std::vector<std::string>& args, const std::filesystem::path& directory,
        int report = -1) {
    // The pointers borrow the strings in args, which must outlive the spawn.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (report >= 0)
        posix_spawn_file_actions_adddup2(&actions, report, 2);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t child = 0;
    // Left at -1 when the spawn fails, which WIFEXITED does not take for a normal exit, so the
    // result is -1.
    int status = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

double RunToNull(const std::vector<std::string>& args, const std::filesystem::path& directory) {
    int status = -1;
    const double seconds = SecondsOf([&] { status = Run(args, directory); });
    return status == 0 ? seconds : -1;
}

long PeakKiB(const std::vector<std::string>& args, const std::filesystem::path& directory) {
    int report[2];
    if (pipe(report) != 0)
        return 0;
    std::vector<std::string> measured = {PEAK_MEMORY};
    measured.insert(measured.end(), args.begin(), args.end());
    const int status = Run(measured, directory, report[1]);
    // With the parent's write end closed, the read meets end of file instead of blocking when
    // nothing was written.
    close(report[1]);
    char text[32] = {};
    const ssize_t got = read(report[0], text, sizeof text - 1);
    close(report[0]);
    return status == 0 && got > 0 ? std::atol(text) : 0;
}

}  // namespace bench
