// A file's identity: the same while the file is only read or looked for in another case, other
// after any write, in place or as a new file under the name, even with its size and last-write
// time put back as they were.
#include "platform/crt/file_identity.h"
#include "tests/support/folder_image.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(FileIdentity, StaysWhileTheFileIsOnlyRead) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("SAVES/DKSAVE1.SAV", "the save");
    const auto identity = crt::IdentifyFile(".\\SAVES\\DKSAVE1.SAV");
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->size, 8u);
    EXPECT_EQ(BytesOf(dir.Root() / "SAVES/DKSAVE1.SAV"), "the save");
    EXPECT_EQ(crt::IdentifyFile(".\\SAVES\\DKSAVE1.SAV"), identity);
    EXPECT_EQ(crt::IdentifyFile(".\\saves\\dksave1.sav"), identity);
}

TEST(FileIdentity, ChangesWithAnyWriteEvenWhenSizeAndTimeAreAsTheyWere) {
    struct Case {
        const char* what;
        void (*write)(const fs::path& path);
    } const cases[] = {
        {"in place",
         [](const fs::path& path) {
             std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << "THE";
         }},
        {"a new file under the name",
         [](const fs::path& path) {
             fs::remove(path);
             std::ofstream(path, std::ios::binary) << "the save";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory dir;
        dir.Enter();
        const fs::path path = dir.Write("DKSAVE1.SAV", "the save");
        // A whole second, which every system sets as it is.
        const fs::file_time_type written = fs::file_time_type::clock::from_sys(
            std::chrono::sys_seconds(std::chrono::seconds(1709287200)));
        fs::last_write_time(path, written);
        const auto before = crt::IdentifyFile("DKSAVE1.SAV");
        ASSERT_TRUE(before);
        c.write(path);
        fs::last_write_time(path, written);
        const auto after = crt::IdentifyFile("DKSAVE1.SAV");
        ASSERT_TRUE(after);
        EXPECT_EQ(after->size, before->size);
        EXPECT_EQ(after->written, before->written);
        EXPECT_NE(after, before);
    }
}

TEST(FileIdentity, NoneForWhatIsNoPlainFile) {
    ScratchDirectory dir;
    dir.Enter();
    fs::create_directory(dir.Root() / "SAVES");
    EXPECT_FALSE(crt::IdentifyFile(".\\SAVES"));
    EXPECT_FALSE(crt::IdentifyFile(".\\SAVES\\DKSAVE1.SAV"));
}

}  // namespace
