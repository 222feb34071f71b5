// zarvik [GAMEDIR], --help and --version, with "--" before a folder whose name begins with '-'.
#include "ui/program_arguments.h"

#include "core/version_notice.h"

using namespace core;

// Turns the command line into one ProgramArguments value: what to do, the directory if one was
// named, and the problem if the call is wrong. The arguments are read from left to right, and the
// first help, version or error ends the reading, so nothing after it is looked at.
const char* const kProgramUsage =
    "Usage: zarvik [GAMEDIR]\n"
    "Shows the open quests of the newest Darklands save game in GAMEDIR, the folder that\n"
    "holds darkland.lst and SAVES. Without GAMEDIR, Zarvik looks in the current directory,\n"
    "in the game directory used last, then where DOSBox, GOG, Steam and Wine keep the game.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -V, --version  print the version and exit\n";

const char* const kProgramVersion = "zarvik " ZARVIK_VERSION "\n" ZARVIK_VERSION_NOTICE;

namespace {

// The problem carries no full stop of its own, since UsageErrorBoxText adds one.
ProgramArguments Problem(std::string problem) {
    return {ProgramAction::UsageError, std::nullopt, std::move(problem)};
}

}  // namespace

ProgramArguments ParseProgramArguments(std::span<const std::string_view> args) {
    ProgramArguments parsed;
    bool options = true;
    for (const std::string_view arg : args) {
        if (options && arg == "--") {
            // From here on a dash marks no option: "-- -old" opens the directory "-old", and a
            // second "--" is itself taken as a name.
            options = false;
        } else if (options && (arg == "-h" || arg == "--help")) {
            return {ProgramAction::PrintHelp, std::nullopt, ""};
        } else if (options && (arg == "-V" || arg == "--version")) {
            return {ProgramAction::PrintVersion, std::nullopt, ""};
        } else if (options && arg.size() > 1 && arg.front() == '-') {
            // A lone "-" fails the size test above and is taken as a directory name.
            return Problem("unknown option '" + std::string(arg) + "'");
        } else if (parsed.gameDirectory) {
            // Most often a name with blanks that was not quoted, split by the system.
            return Problem("only one game directory can be opened, not \"" + *parsed.gameDirectory +
                           "\" and \"" + std::string(arg) +
                           "\" (a name with blanks goes in quotes)");
        } else if (arg.empty()) {
            return Problem("the game directory's name is empty");
        } else {
            parsed.gameDirectory = std::string(arg);
        }
    }
    // Without a directory the defaults stand: OpenWindow, and no gameDirectory.
    return parsed;
}
