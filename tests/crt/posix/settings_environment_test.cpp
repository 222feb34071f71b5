// Where the settings live by the environment on POSIX: XDG_CONFIG_HOME when it is absolute,
// and no settings at all without a home directory.
#include "platform/crt/settings.h"
#include "tests/support/temporary_home.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using crt::ReadSetting;
using crt::WriteSetting;

TEST(Settings, ConfigHomeFromTheEnvironmentWhenItIsAbsolute) {
    TemporaryHome home;
    setenv("XDG_CONFIG_HOME", (home.root() / "config").c_str(), 1);
    ASSERT_TRUE(WriteSetting("zoom", "1"));
    EXPECT_TRUE(fs::is_regular_file(home.root() / "config" / "zarvik" / "settings"));
    // A relative value is no configuration folder: the one below the home directory serves.
    setenv("XDG_CONFIG_HOME", "config", 1);
    EXPECT_FALSE(ReadSetting("zoom"));
    ASSERT_TRUE(WriteSetting("zoom", "2"));
    EXPECT_TRUE(fs::is_regular_file(home.SettingsFile()));
}

TEST(Settings, WithoutAHomeDirectoryNothingIsReadOrWritten) {
    TemporaryHome home;
    ASSERT_TRUE(WriteSetting("zoom", "1"));
    unsetenv("HOME");
    EXPECT_FALSE(WriteSetting("zoom", "2"));
    EXPECT_FALSE(ReadSetting("zoom"));
}

}  // namespace
