// The command line of zarvik: the game directory to open, or a question answered without a
// window.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class ProgramAction {
    OpenWindow,
    PrintHelp,
    PrintVersion,
    UsageError,  // `problem` says what is wrong
};

struct ProgramArguments {
    ProgramAction action = ProgramAction::OpenWindow;
    std::optional<std::string> gameDirectory;  // as given; none: find one
    std::string problem;
};

// The arguments after the program name.
ProgramArguments ParseProgramArguments(std::span<const std::string_view> args);

extern const char* const kProgramUsage;
extern const char* const kProgramVersion;
