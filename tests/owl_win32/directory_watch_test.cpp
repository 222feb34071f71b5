// Watching a folder on Win32: the system's change notification wakes the message loop, the
// single-shot timer runs once, and a folder's files are read with their sizes and stamps.
#include "platform/owl/backend/directory_watch.h"
#include "platform/owl/testing/run_messages.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/utf8_path.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>

namespace {

// The tests change real files in a scratch folder and pump messages in between, since watch and
// timer call back only through this thread's message loop. Writing replaces a file's whole
// content, and the temporary stream closes it before the next statement runs.
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(std::filesystem::u8path(path), std::ios::binary) << bytes;
}

TEST(Win32DirectoryWatchTest, AChangeWakesTheLoopUntilTheWatchIsGone) {
    const ScratchDirectory scratch;
    const std::string folder = Utf8Of(std::filesystem::canonical(scratch.Root()));
    int changes = 0;
    auto notification = owl::NotifyChanges(folder, [&] { ++changes; });
    ASSERT_NE(notification, nullptr);
    RunMessagesFor(100);
    EXPECT_EQ(changes, 0) << "nothing changed";
    Write(folder + "\\DKSAVE1.SAV", "new");
    EXPECT_TRUE(RunMessagesUntil([&] { return changes > 0; }, 5000)) << "a new file";
    RunMessagesFor(100);
    // One write may be reported several times, so the count is taken after a pause and later
    // compared with "greater than".
    const int afterNew = changes;
    Write(folder + "\\DKSAVE1.SAV", "rewritten in place");
    EXPECT_TRUE(RunMessagesUntil([&] { return changes > afterNew; }, 5000)) << "a rewrite";
    notification.reset();
    RunMessagesFor(100);
    // Taken after pumping once more, so nothing still queued can be mistaken for a late change.
    const int atStop = changes;
    Write(folder + "\\DKSAVE2.SAV", "unwatched");
    RunMessagesFor(300);
    EXPECT_EQ(changes, atStop);
    EXPECT_EQ(owl::NotifyChanges(folder + "\\missing", [] {}), nullptr);
}

TEST(Win32DirectoryWatchTest, TheTimerRunsOnceAndAStartBeforeThenStartsItAgain) {
    int elapsed = 0;
    const auto timer = owl::MakeTimer([&] { ++elapsed; });
    const DWORD started = GetTickCount();
    timer->Start(200);
    RunMessagesFor(100);
    // Moves the end from 200 to about 300 ms after the first start; the 280 below allows for
    // GetTickCount's coarse steps.
    timer->Start(200);
    EXPECT_TRUE(RunMessagesUntil([&] { return elapsed > 0; }, 2000));
    EXPECT_GE(GetTickCount() - started, 280u) << "started again at 100 ms";
    RunMessagesFor(400);
    EXPECT_EQ(elapsed, 1) << "single-shot";
}

TEST(Win32DirectoryWatchTest, FolderStateHoldsThePlainFilesByName) {
    const ScratchDirectory scratch;
    const std::string folder = Utf8Of(std::filesystem::canonical(scratch.Root()));
    Write(folder + "\\b.sav", "12345");
    Write(folder + "\\A \xC3\xA4.sav", "1");
    std::filesystem::create_directory(std::filesystem::u8path(folder + "\\SUB"));
    const auto state = owl::ReadFolderState(folder);
    // SUB is left out, and "A" comes first though it was written second.
    ASSERT_EQ(state.size(), 2u);
    EXPECT_EQ(state[0].name, "A \xC3\xA4.sav") << "UTF-8, as names are kept";
    EXPECT_EQ(state[0].size, 1u);
    EXPECT_EQ(state[1].name, "b.sav");
    EXPECT_EQ(state[1].size, 5u);
    EXPECT_GT(state[1].lastWrite, 0);
    // One byte longer, so the states differ even if both writes got the same stamp.
    Write(folder + "\\b.sav", "123456");
    EXPECT_NE(owl::ReadFolderState(folder), state);
    EXPECT_TRUE(owl::ReadFolderState(folder + "\\missing").empty());
}

}  // namespace
