// The command interpreter's tests: a current folder of their own with files of chosen bytes and
// last-write times (to the nanosecond, or as finely as the file system keeps them).
#pragma once

#include "platform/crt/command_interpreter.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/support/folder_image.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

inline constexpr std::time_t kMarch1 = 1709287200;  // a fixed moment, away from now

inline bool SetWriteTime(const std::filesystem::path& path, std::time_t seconds, long nanoseconds) {
    const auto moment =
        std::chrono::system_clock::from_time_t(seconds) + std::chrono::nanoseconds(nanoseconds);
    std::error_code error;
    std::filesystem::last_write_time(
        path,
        std::chrono::file_clock::from_sys(
            std::chrono::time_point_cast<std::chrono::system_clock::duration>(moment)),
        error);
    return !error;
}

class CommandInterpreterTest : public ::testing::Test {
protected:
    using Names = std::set<std::string>;

    CommandInterpreterTest() { dir.Enter(); }
    void TearDown() override { crt::SetCommandFaultForTests(nullptr); }

    // A file with its own bytes and a last-write time with nanoseconds, as a game would leave it.
    void Save(const std::filesystem::path& relative, const std::string& bytes,
              std::time_t when = kMarch1) {
        dir.Write(relative, bytes);
        ASSERT_TRUE(SetWriteTime(dir.Root() / relative, when, 123456789));
    }

    void ExpectCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
        EXPECT_EQ(BytesOf(dir.Root() / to), BytesOf(dir.Root() / from)) << to;
        EXPECT_EQ(WriteTimeOf(dir.Root() / to), WriteTimeOf(dir.Root() / from)) << to;
    }

    ScratchDirectory dir;
};
