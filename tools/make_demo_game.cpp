// make-demo-game DIR: writes the demo game directory (darkland.lst and SAVES/) into DIR.
#include "tools/gamewriter/demo_game.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

namespace {

// Reads the command line, then hands its one directory to the demo game's writer. Wrong usage ends
// with status 2, a failure while writing with status 1, and success or a printed help text with 0.
constexpr const char* kUsage =
    "Usage: make-demo-game DIR\n"
    "Writes the demo Darklands game directory, darkland.lst and SAVES/, into DIR.\n"
    "\n"
    "  -h, --help  print this help and exit\n";

constexpr int kUsageStatus = 2;

int UsageError(const char* problem, std::string_view arg) {
    // The view carries its own length, so the precision bounds what is printed.
    std::fprintf(stderr, "make-demo-game: %s '%.*s'\nTry 'make-demo-game --help'.\n", problem,
                 static_cast<int>(arg.size()), arg.data());
    return kUsageStatus;
}

int WriteGame(const char* directory) {
    try {
        std::filesystem::create_directories(directory);
        gamewriter::WriteDemoGame(directory);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-demo-game: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* directory = nullptr;
    // Cleared by "--", after which even "-h" is taken as the directory's name.
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "-h" || arg == "--help")) {
            // Output may sit in the buffer until the flush, so both calls must succeed for status
            // 0.
            return std::fputs(kUsage, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
        } else if (options && arg.size() > 1 && arg.front() == '-') {
            // A lone "-" is no option and falls through to be the directory.
            return UsageError("unknown option", arg);
        } else if (directory) {
            return UsageError("only one DIR, not also", arg);
        } else {
            directory = argv[i];
        }
    }
    if (!directory) {
        std::fputs(kUsage, stderr);
        return kUsageStatus;
    }
    return WriteGame(directory);
}
