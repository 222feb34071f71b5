// make-demo-game DIR: writes the demo game directory (darkland.lst and SAVES/) into DIR.
#include "tools/gamewriter/demo_game.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make-demo-game DIR\n", stderr);
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        gamewriter::WriteDemoGame(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-demo-game: %s\n", error.what());
        return 1;
    }
    return 0;
}
