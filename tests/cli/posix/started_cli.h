// zarvik-cli started without waiting for it, so that a test can run two at once.
#pragma once

#include "tests/cli/run_cli.h"
#include "tests/support/posix/child_program.h"

// As RunCli, but returns once the program has started.
ChildProgram StartCli(const std::vector<std::string>& args, const std::filesystem::path& directory,
                      const std::string& stdoutPath = "", const std::string& stderrPath = "");

// Waits for it to end and collects what it did.
CliRun FinishCli(const ChildProgram& started);
