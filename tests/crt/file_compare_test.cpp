// Proving a copy by its bytes: any byte that differs, anywhere, or a length that differs, and
// anything that cannot be read whole tells the two files apart.
#include "platform/crt/file_compare.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(SameBytes, TellsTwoFilesApartByAnyByte) {
    // Longer than one block of the comparison, and not a multiple of it.
    std::string bytes(200001, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 % 251);
    struct Case {
        const char* what;
        std::string copy;
        bool same;
    } const cases[] = {
        {"the same bytes", bytes, true},
        {"the first byte differs", "X" + bytes.substr(1), false},
        {"a byte of the second block differs", bytes.substr(0, 70000) + "X" + bytes.substr(70001),
         false},
        {"the last byte differs", bytes.substr(0, bytes.size() - 1) + "X", false},
        {"one byte short", bytes.substr(0, bytes.size() - 1), false},
        {"one byte more", bytes + "X", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory dir;
        dir.Enter();
        dir.Write("SAVES/DKSAVE1.SAV", bytes);
        dir.Write("DKSAVE1.SAV", c.copy);
        EXPECT_EQ(crt::SameBytes(".\\SAVES\\DKSAVE1.SAV", ".\\DKSAVE1.SAV"), c.same);
    }
}

TEST(SameBytes, EmptyFilesAreTheSameButNothingIsLikeAMissingFileOrAFolder) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("EMPTY.SAV", "");
    dir.Write("OTHER.SAV", "");
    std::filesystem::create_directory(dir.Root() / "FOLDER.SAV");
    EXPECT_TRUE(crt::SameBytes("EMPTY.SAV", "OTHER.SAV"));
    EXPECT_FALSE(crt::SameBytes("EMPTY.SAV", "MISSING.SAV"));
    EXPECT_FALSE(crt::SameBytes("MISSING.SAV", "MISSING.SAV"));
    EXPECT_FALSE(crt::SameBytes("FOLDER.SAV", "FOLDER.SAV"));
}

}  // namespace
