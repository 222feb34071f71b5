// A file read at any offset: zero bytes where it has none, and only plain files open.
#include "platform/crt/file_read.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills the buffer with 0xEE before the read, so a zero in the result was written by
// InputFile::ReadAt and not left over from the vector. The tests open files by relative path in a
// scratch directory and compare what comes back as strings.
std::string ReadAt(const crt::InputFile& file, std::int64_t offset, std::size_t width) {
    std::vector<std::uint8_t> bytes(width, 0xEE);
    file.ReadAt(offset, bytes);
    return {bytes.begin(), bytes.end()};
}

TEST(InputFileTest, ReadsZeroWhereTheFileHasNoBytes) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("SAVES/A.SAV", "ABCDE");
    // Asked for in lower case, though the file was written as A.SAV.
    const auto file = crt::InputFile::Open(".\\SAVES\\a.sav");
    ASSERT_TRUE(file);
    struct Case {
        std::int64_t offset;
        std::size_t width;
        std::string bytes;
    };
    // Offset -3 with width 9 covers -3 to 5: three zeros, the five bytes, one zero. Expected
    // strings holding zeros are given a length, since a plain literal would end at the first.
    const std::vector<Case> cases = {
        {0, 5, "ABCDE"},
        {1, 3, "BCD"},
        {3, 4, std::string("DE\0\0", 4)},
        {-2, 4, std::string("\0\0AB", 4)},
        {-3, 9, std::string("\0\0\0ABCDE\0", 9)},
        {5, 2, std::string(2, '\0')},
        {-100, 3, std::string(3, '\0')},
        {1 << 30, 3, std::string(3, '\0')},
        {2, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAt(*file, c.offset, c.width), c.bytes) << c.offset << " " << c.width;
}

TEST(InputFileTest, OpensOnlyPlainFilesAndHonoursTheSeam) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("a.bin", "a");
    std::filesystem::create_directory(dir.Root() / "folder");
    EXPECT_TRUE(crt::InputFile::Open("a.bin"));
    EXPECT_FALSE(crt::InputFile::Open("missing.bin"));
    EXPECT_FALSE(crt::InputFile::Open("folder"));
    crt::SetOpenFailureForTests([](std::string_view path) { return path == "a.bin"; });
    EXPECT_FALSE(crt::InputFile::Open("a.bin"));
    // The seam outlives the test unless cleared, and would refuse a.bin to the next one.
    crt::SetOpenFailureForTests(nullptr);
}

TEST(InputFileTest, StaysReadableWhenMoved) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("a.bin", "xyz");
    auto file = crt::InputFile::Open("a.bin");
    ASSERT_TRUE(file);
    crt::InputFile moved = std::move(*file);
    // Destroying the moved-from object must not close the file that moved still reads.
    file.reset();
    EXPECT_EQ(ReadAt(moved, 0, 3), "xyz");
}

}  // namespace
