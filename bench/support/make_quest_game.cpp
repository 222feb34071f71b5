// make-quest-game DIR EVENTS [COPIES]: writes a benchmark game directory into DIR.
#include "bench/support/quest_game.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

// Checks the argument count and the two numbers before touching the disk, then lets the library
// write either many save games, when COPIES is above 0, or a single one. Bad usage exits with 2,
// an exception while writing with 1.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("Usage: make-quest-game DIR EVENTS [COPIES]\n", stderr);
        return 2;
    }
    const int events = std::atoi(argv[2]);
    const int copies = argc == 4 ? std::atoi(argv[3]) : 0;
    if (events < 0 || events > 32767 || copies < 0) {
        std::fputs("make-quest-game: EVENTS is 0 to 32767, COPIES at least 0\n", stderr);
        return 2;
    }
    try {
        // WriteQuestGame and WriteManySaves need DIR to exist; they create only SAVES below it.
        std::filesystem::create_directories(argv[1]);
        if (copies > 0)
            bench::WriteManySaves(argv[1], events, copies);
        else
            bench::WriteQuestGame(argv[1], events);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-quest-game: %s\n", error.what());
        return 1;
    }
    return 0;
}
