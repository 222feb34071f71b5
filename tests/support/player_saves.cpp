// Player-sized saves of random bytes, seeded by their number, so that each run writes the same.
#include "tests/support/player_saves.h"

#include <chrono>
#include <fstream>
#include <random>

// Fills the folder slot by slot from one generator, so a file's bytes depend on those drawn before
// it. The time is set after the unnamed stream has closed the file, since a later write would
// replace the stamp.
void WritePlayerSaves(const std::filesystem::path& saves, int count, const std::string& extension) {
    std::filesystem::create_directories(saves);
    std::mt19937 random(static_cast<unsigned>(count));
    const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int slot = 0; slot < count; ++slot) {
        std::string bytes(40000 + static_cast<std::size_t>(slot) * 97, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        const std::filesystem::path path =
            saves / (std::string("DKSAVE") + digits[slot / 36] + digits[slot % 36] + extension);
        std::ofstream(path, std::ios::binary) << bytes;
        // With count 10, slots 0, 1 and 2 get minutes 0, 9 and 8. No two stamps are equal unless
        // count is a multiple of the prime 7919.
        const auto minute = std::chrono::minutes(slot * 7919 % count);
        std::filesystem::last_write_time(
            path, std::chrono::file_clock::from_sys(
                      std::chrono::sys_seconds(std::chrono::seconds(1700000000)) + minute));
    }
}
