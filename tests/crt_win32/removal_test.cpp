// Deleting a save on Windows, and the sort's lock, against other opens of the same file: the
// check beforehand, the delete that only goes for the very file recorded and never leaves it
// pending, and the lock that shares nothing.
#include "platform/crt/directory_lock.h"
#include "platform/crt/file_identity.h"
#include "platform/crt/file_removal.h"
#include "tests/crt_win32/windows_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Another program's open of the file, for as long as it lives.
class OpenElsewhere {
public:
    OpenElsewhere(const fs::path& path, DWORD access, DWORD share)
        : file_(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OpenElsewhere() {
        if (file_ != INVALID_HANDLE_VALUE)
            CloseHandle(file_);
    }
    OpenElsewhere(const OpenElsewhere&) = delete;
    OpenElsewhere& operator=(const OpenElsewhere&) = delete;
    bool open() const { return file_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE file_;
};

TEST(Win32Removal, TheCheckFindsAReadOnlyFileAndAnyOtherOpen) {
    WindowsFolder folder;
    const fs::path save = folder.Write(L"SAVES\\DKSAVE1.SAV", "one");
    EXPECT_EQ(crt::CheckRemovable(".\\SAVES\\DKSAVE1.SAV"), crt::FileFault::None);
    struct Case {
        const char* what;
        DWORD access;
        DWORD share;
    } const opens[] = {
        {"read, sharing reads", GENERIC_READ, FILE_SHARE_READ},
        {"read and written, sharing nothing", GENERIC_READ | GENERIC_WRITE, 0},
        {"read, sharing everything", GENERIC_READ, kShareAll},
    };
    for (const Case& c : opens) {
        SCOPED_TRACE(c.what);
        const OpenElsewhere other(save, c.access, c.share);
        ASSERT_TRUE(other.open());
        EXPECT_EQ(crt::CheckRemovable(".\\SAVES\\DKSAVE1.SAV"), crt::FileFault::InUse);
    }
    ASSERT_TRUE(SetFileAttributesW(save.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(crt::CheckRemovable(".\\SAVES\\DKSAVE1.SAV"), crt::FileFault::ReadOnly);
    SetFileAttributesW(save.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Even an open that lets others delete keeps the file: a delete then would only be pending, and
// the name would stay taken until that program closes it.
TEST(Win32Removal, ADeleteWaitsForNoOtherProgramAndLeavesNothingPending) {
    WindowsFolder folder;
    const fs::path save = folder.Write(L"DKSAVE1.SAV", "one");
    const auto recorded = crt::IdentifyFile("DKSAVE1.SAV");
    ASSERT_TRUE(recorded);
    {
        const OpenElsewhere other(save, GENERIC_READ, kShareAll);
        ASSERT_TRUE(other.open());
        EXPECT_EQ(crt::RemoveIfUnchanged("DKSAVE1.SAV", *recorded), crt::FileFault::InUse);
    }
    EXPECT_TRUE(fs::exists(save));
    ASSERT_TRUE(SetFileAttributesW(save.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(crt::RemoveIfUnchanged("DKSAVE1.SAV", *crt::IdentifyFile("DKSAVE1.SAV")),
              crt::FileFault::ReadOnly);
    SetFileAttributesW(save.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(crt::RemoveIfUnchanged("DKSAVE1.SAV", *crt::IdentifyFile("DKSAVE1.SAV")),
              crt::FileFault::None);
    EXPECT_EQ(GetFileAttributesW(save.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(Win32Removal, TheLockSharesNothingAndItsFileGoesWithIt) {
    WindowsFolder folder;
    {
        const crt::DirectoryLock lock = crt::DirectoryLock::Take(".\\ZARVIK.LCK");
        ASSERT_EQ(lock.fault(), crt::FileFault::None);
        const OpenElsewhere other(folder.root() / L"ZARVIK.LCK", GENERIC_READ, kShareAll);
        EXPECT_FALSE(other.open());
    }
    EXPECT_FALSE(fs::exists(folder.root() / L"ZARVIK.LCK"));
}

}  // namespace
