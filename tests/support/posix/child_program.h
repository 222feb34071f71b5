// A program of the build started as a child process in a given directory, its standard output
// and error in temporary files, waited for when the test says so: two can run at once.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

struct ChildProgram {
    pid_t process = -1;
    std::string out;  // the files its streams go to
    std::string err;
    bool ownsOut = false;  // a temporary file of its own, read and removed when it ends
    bool ownsErr = false;
};

struct ChildRun {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// stdoutPath, stderrPath: where the streams go instead of temporary files ("/dev/full" to fail
// writes, a terminal's name). Throws when it cannot start.
ChildProgram StartChildProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::filesystem::path& directory,
                               const std::string& stdoutPath = "",
                               const std::string& stderrPath = "");

// Waits for it to end and collects what it wrote to its own files.
ChildRun FinishChildProgram(const ChildProgram& child);
