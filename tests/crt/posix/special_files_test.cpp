// A symbolic link or a pipe where a plain file is looked for: never found, never waited on.
#include "platform/crt/dir_search.h"
#include "platform/crt/file_read.h"
#include "platform/crt/settings.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/temporary_home.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// More than any file of these tests holds.
constexpr std::size_t kWholeFile = 1 << 20;

TEST(DirSearchTest, ALinkToASaveGameIsNoSaveGame) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("saves/DKSAVE1.SAV", "a");
    fs::create_symlink(dir.Root() / "saves/DKSAVE1.SAV", dir.Root() / "saves/DKSAVE6.SAV");
    std::vector<std::string> names;
    for (const auto& file : crt::FindFiles(".\\SAVES\\DKSAVE*.SAV"))
        names.push_back(file.name);
    EXPECT_EQ(names, std::vector<std::string>{"DKSAVE1.SAV"});
}

// A pipe opened for reading waits for a writer; the read must refuse it without waiting.
TEST(FileReadTest, APipeInAFilesPlaceIsRefusedAtOnce) {
    ScratchDirectory dir;
    dir.Enter();
    ASSERT_EQ(mkfifo("darkland.lst", 0600), 0);
    alarm(20);  // a read that waits ends the test program instead of hanging it
    EXPECT_FALSE(crt::ReadFileStart("darkland.lst", kWholeFile));
    EXPECT_FALSE(crt::InputFile::Open("darkland.lst"));
    alarm(0);
}

TEST(Settings, SomethingElseInTheFilesPlaceIsNeitherReadNorWaitedOn) {
    TemporaryHome home;
    const fs::path settings = home.SettingsFile();
    fs::create_directories(settings.parent_path());
    ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);
    EXPECT_FALSE(crt::ReadSetting("game-directory"));
    // What is not a plain file is not the program's to replace.
    EXPECT_FALSE(crt::WriteSetting("zoom", "2"));
    EXPECT_TRUE(fs::is_fifo(settings));
}

}  // namespace
