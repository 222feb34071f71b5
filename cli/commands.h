// What zarvik-cli prints for each command, and where it prints it.
#pragma once

#include "cli/arguments.h"

#include <cstdio>

// Exit statuses.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;  // the reason is on standard error
inline constexpr int kUsage = 2;

// Changes to the requested directory and carries out the command.
int RunCommand(const Arguments& arguments, std::FILE* out, std::FILE* err);
