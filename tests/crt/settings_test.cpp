// The settings file: where it lives, what a missing, damaged or unwritable file gives, and that
// each write keeps the other settings.
#include "platform/crt/settings.h"
#include "platform/crt/settings_file.h"
#include "tests/support/temporary_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using crt::ReadSetting;
using crt::WriteSetting;

// Binary mode keeps line ends as they are, so the expected strings match byte for byte. A file
// that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is closed at the end of its statement, so the bytes are in the file before
// the test goes on to read settings.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Settings, MissingFileHoldsNothingAndTheFirstWriteMakesItsFolders) {
    TemporaryHome home;
    // This read has to come before the first write, while neither the file nor its folders have
    // been made by a setting.
    EXPECT_FALSE(ReadSetting("game-directory"));
    ASSERT_TRUE(WriteSetting("game-directory", "/games/Darklands"));
    EXPECT_EQ(ReadBytes(home.SettingsFile()), "game-directory=/games/Darklands\n");
    EXPECT_EQ(ReadSetting("game-directory"), "/games/Darklands");
    EXPECT_FALSE(ReadSetting("zoom"));
}

TEST(Settings, EachWriteKeepsTheOtherSettings) {
    TemporaryHome home;
    ASSERT_TRUE(WriteSetting("zoom", "150"));
    ASSERT_TRUE(WriteSetting("game-directory", "/a=b c"));
    // An empty value is a setting of its own: reading it gives "", while a key that was never
    // written gives no value at all.
    ASSERT_TRUE(WriteSetting("zoom", ""));
    EXPECT_EQ(ReadSetting("game-directory"), "/a=b c");
    EXPECT_EQ(ReadSetting("zoom"), "");
    // One zoom line is left, so the new value took the place of 150 and was not appended after it.
    // The value "/a=b c" shows that a line is split at its first equals sign only.
    EXPECT_EQ(ReadBytes(home.SettingsFile()), "game-directory=/a=b c\nzoom=\n");
}

TEST(Settings, DamagedFileIsIgnoredAndReplacedByTheNextWrite) {
    // One bad line spoils the whole file: the first case opens with a sound game-directory line,
    // which must still not be read. The explicit length 23 keeps the NUL and what follows it
    // inside the string, and the run of newlines is one byte over the limit.
    const std::string damaged[] = {
        "game-directory=/games\nno equals sign\n",
        "=/games\n",
        "game-directory=/games",  // cut short inside its last line
        std::string("game-directory=/ga\0mes\n", 23),
        "game-directory=/games\r\n",
        std::string(crt::kSettingsByteLimit + 1, '\n'),
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
    };
    for (const std::string& bytes : damaged) {
        // Only the first 40 bytes go into the failure message, which keeps the oversized case
        // short.
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 40)));
        TemporaryHome home;
        WriteBytes(home.SettingsFile(), bytes);
        EXPECT_FALSE(ReadSetting("game-directory"));
        ASSERT_TRUE(WriteSetting("zoom", "2"));
        // Nothing of the damaged text is carried over: the write starts from an empty set of
        // settings, so zoom stands alone.
        EXPECT_EQ(ReadBytes(home.SettingsFile()), "zoom=2\n");
    }
}

TEST(Settings, UnwritablePlacesGiveFalseAndKeepWhatWasThere) {
    TemporaryHome home;
    // Root writes wherever permissions would stop others, so the folders are blocked by files:
    // in place of the user's configuration folder, then in place of the file itself.
    const fs::path configuration = home.SettingsFile().parent_path().parent_path();
    // The folder must be gone before a plain file can take its name. With that file there, no
    // folder can be made below it.
    fs::remove_all(configuration);
    WriteBytes(configuration, "a file where the folder belongs");
    EXPECT_FALSE(WriteSetting("zoom", "2"));
    EXPECT_FALSE(ReadSetting("zoom"));
    EXPECT_EQ(ReadBytes(configuration), "a file where the folder belongs");
    fs::remove(configuration);
    // Given the settings file's own path, this makes a folder of that name, so the second write
    // fails at the last step of the path, not on the way to it.
    fs::create_directories(home.SettingsFile());
    EXPECT_FALSE(WriteSetting("zoom", "2"));
    EXPECT_TRUE(fs::is_directory(home.SettingsFile()));
}

// Each pair would not survive being written as a line. Key "a=b" with value "x" would give
// "a=b=x", which reads back as key "a" with value "b=x"; a newline would start a second line, and
// an empty key, a carriage return or a NUL would make the file a damaged one.
TEST(Settings, KeysAndValuesThatALineCannotHoldAreRefused) {
    TemporaryHome home;
    ASSERT_TRUE(WriteSetting("game-directory", "/games"));
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"", "x"},
                                     {"a=b", "x"},
                                     {"a\nb", "x"},
                                     {"game-directory", "/new\nline"},
                                     {"game-directory", "/car\rriage"},
                                     {"game-directory", std::string("/ze\0ro", 6)}}) {
        SCOPED_TRACE(testing::PrintToString(key + "=" + value));
        EXPECT_FALSE(WriteSetting(key, value));
    }
    // The refused game-directory values must also leave the earlier value standing, so the file is
    // compared whole.
    EXPECT_EQ(ReadBytes(home.SettingsFile()), "game-directory=/games\n");
}

}  // namespace
