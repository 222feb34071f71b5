// The directory watcher on a real folder: a file written in pieces is reported once, when it
// has stopped changing; rewriting, deleting and adding files are reported; quiet is not.
#include "platform/owl/application.h"
#include "platform/owl/directory_watcher.h"
#include "platform/owl/testing/run_messages.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/utf8_path.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int kSettle = 300;

class DirectoryWatcherTest : public testing::Test {
protected:
    DirectoryWatcherTest() { Append("DKSAVE0.SAV", "old save"); }

    void Append(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary | std::ios::app) << bytes;
    }

    // Waits long enough for a report that is due, and for one more that is not.
    void Settle() { RunMessagesFor(3 * kSettle); }

    TApplication app;
    ScratchDirectory scratch;
    fs::path folder = scratch.Root();
    int reports = 0;
    std::uintmax_t sizeWhenReported = 0;
    TDirectoryWatcher watcher{[this] {
                                  ++reports;
                                  sizeWhenReported = fs::file_size(folder / "DKSAVE1.SAV");
                              },
                              kSettle};
};

TEST_F(DirectoryWatcherTest, AFileWrittenInPiecesIsReportedOnceWhenComplete) {
    ASSERT_TRUE(watcher.Watch(Utf8Of(folder)));
    for (int piece = 0; piece < 4; ++piece) {
        Append("DKSAVE1.SAV", std::string(1000, 'x'));
        RunMessagesFor(kSettle / 3);
    }
    EXPECT_EQ(reports, 0) << "reported while it was still being written";
    Settle();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(sizeWhenReported, 4000u);
}

TEST_F(DirectoryWatcherTest, RewritingInPlaceAndDeletingAreReportedQuietIsNot) {
    Append("DKSAVE1.SAV", "new");
    ASSERT_TRUE(watcher.Watch(Utf8Of(folder)));
    Settle();
    EXPECT_EQ(reports, 0);
    Append("DKSAVE1.SAV", " and more");  // the folder's entries stay as they were
    Settle();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(sizeWhenReported, 12u);
    fs::remove(folder / "DKSAVE0.SAV");
    Settle();
    EXPECT_EQ(reports, 2);
}

TEST_F(DirectoryWatcherTest, AStoppedWatcherReportsNothing) {
    ASSERT_TRUE(watcher.Watch(Utf8Of(folder)));
    watcher.Stop();
    EXPECT_FALSE(watcher.IsWatching());
    Append("DKSAVE1.SAV", "new");
    Settle();
    EXPECT_EQ(reports, 0);
}

TEST_F(DirectoryWatcherTest, AMissingFolderCannotBeWatched) {
    EXPECT_FALSE(watcher.Watch(Utf8Of(folder / "SAVES")));
    EXPECT_FALSE(watcher.IsWatching());
}

}  // namespace
