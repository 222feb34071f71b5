// A temporary game directory for the sorter's tests: save files with chosen bytes and times,
// and the means to check that every save game can still be found afterwards.
#pragma once

#include "platform/crt/command_interpreter.h"
#include "platform/crt/free_space.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/support/folder_image.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/utf8_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

inline std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// Every file of `part` stands in `whole` with the same bytes and time.
inline bool Includes(const FolderImage& whole, const FolderImage& part) {
    return std::all_of(part.begin(), part.end(), [&](const auto& entry) {
        const auto found = whole.find(entry.first);
        return found != whole.end() && found->second == entry.second;
    });
}

class SorterGame {
public:
    SorterGame() {
        std::filesystem::create_directory(saves());
        scratch_.Enter();
    }
    ~SorterGame() {
        crt::SetCommandFaultForTests(nullptr);
        crt::SetFreeSpaceForTests(nullptr);
    }
    SorterGame(const SorterGame&) = delete;
    SorterGame& operator=(const SorterGame&) = delete;

    const std::filesystem::path& root() const { return scratch_.Root(); }
    std::filesystem::path saves() const { return root() / "SAVES"; }

    // A file below the game directory (its UTF-8 path), last written at `when` plus a quarter
    // of a second.
    void Write(const std::string& relative, const std::string& bytes, std::time_t when) const {
        const std::filesystem::path path = scratch_.Write(PathOf(relative), bytes);
        const auto written =
            std::chrono::system_clock::from_time_t(when) + std::chrono::milliseconds(250);
        std::error_code error;
        std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(written), error);
        ASSERT_FALSE(error) << path;
    }

    void Save(const std::string& name, const std::string& bytes, std::time_t when) const {
        Write("SAVES/" + name, bytes, when);
    }

private:
    ScratchDirectory scratch_;
};

// Each save game of `before` still exists, same bytes and time, in SAVES or the game directory.
inline void ExpectEverySaveRecoverable(const FolderImage& before, const SorterGame& game) {
    const FolderImage saves = ImageOf(game.saves());
    const FolderImage scratch = ImageOf(game.root());
    for (const auto& [name, image] : before) {
        const auto inSaves = saves.find(name);
        const auto inScratch = scratch.find(name);
        const bool kept = (inSaves != saves.end() && inSaves->second == image) ||
                          (inScratch != scratch.end() && inScratch->second == image);
        EXPECT_TRUE(kept) << name << " is lost";
    }
}

// Records every command line the sorter runs, failing none, while it lives.
class CommandLog {
public:
    CommandLog() {
        crt::SetCommandFaultForTests([this](const crt::CommandEvent& event) {
            if (event.point == crt::CommandPoint::Line)
                lines.emplace_back(event.line);
            return false;
        });
    }
    ~CommandLog() { crt::SetCommandFaultForTests(nullptr); }
    CommandLog(const CommandLog&) = delete;
    CommandLog& operator=(const CommandLog&) = delete;

    std::vector<std::string> lines;
};
