// Files opened by their names in a directory resolved once, as a directory search found them.
#include "platform/crt/file_read.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(InputDirectoryTest, OpensWhatTheDirectorySpellsAndNothingElse) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("Saves/DKSAVE1.SAV", "one");
    dir.Write("Saves/Sub/DKSAVE2.SAV", "two");
    std::filesystem::create_directory(dir.Root() / "Saves" / "DKSAVE3.SAV");
    EXPECT_FALSE(crt::InputDirectory::Open(".\\MISSING\\"));
    const auto saves = crt::InputDirectory::Open(".\\SAVES\\");
    ASSERT_TRUE(saves);

    const auto one = saves->OpenFile("DKSAVE1.SAV");
    ASSERT_TRUE(one);
    std::vector<std::uint8_t> bytes(3);
    one->ReadAt(0, bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "one");
    EXPECT_FALSE(saves->OpenFile("DKSAVE9.SAV"));
    EXPECT_FALSE(saves->OpenFile("DKSAVE3.SAV"));  // a folder
    // A name with a separator is a path below the directory, resolved as any other.
    EXPECT_TRUE(saves->OpenFile("sub\\dksave2.sav"));

    std::vector<std::string> asked;
    crt::SetOpenFailureForTests([&](std::string_view path) {
        asked.emplace_back(path);
        return true;
    });
    EXPECT_FALSE(saves->OpenFile("DKSAVE1.SAV"));
    crt::SetOpenFailureForTests(nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{".\\SAVES\\DKSAVE1.SAV"});
}

}  // namespace
