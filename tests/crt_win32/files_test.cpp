// Reading, the atomic write and the COPY/DEL interpreter on Windows, against the system's view
// of the files they leave.
#include "platform/crt/command_interpreter.h"
#include "platform/crt/file_read.h"
#include "platform/crt/file_write.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/crt_win32/windows_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Puts reading, writing and the COPY/DEL commands through success, refusal and interruption. Each
// test first builds a WindowsFolder, which is the current directory while it lasts, so a relative
// DOS path given to crt and a path below folder.root() name the same file. What is left on disk is
// checked by the folder's own reads and by Entries, whose full listing would expose a stray
// temporary. The command fault hook outlives a single call, so the test that sets it also clears
// it.
constexpr std::size_t kReadLimit = 1024;

// Directory iteration has no fixed order, so the names are sorted by code unit; expected lists
// must follow the same order, capitals before small letters. Folders are listed too, but not what
// they hold.
std::vector<std::wstring> Entries(const fs::path& folder) {
    std::vector<std::wstring> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

bool SameTime(const FILETIME& a, const FILETIME& b) {
    return CompareFileTime(&a, &b) == 0;
}

TEST(Win32Files, ReadsAWholeFileAndRefusesAFolder) {
    WindowsFolder folder;
    // The length of 3 is given because the bytes begin with zero, which would end a plain literal
    // and leave the file empty.
    folder.Write(L"darkland.lst", std::string("\0\x01\xff", 3));
    fs::create_directory(folder.root() / L"SAVES");
    const auto bytes = crt::ReadFileStart("DARKLAND.LST", kReadLimit);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x00, 0x01, 0xff}));
    EXPECT_FALSE(crt::ReadFileStart("SAVES", kReadLimit));
    EXPECT_FALSE(crt::ReadFileStart("missing.lst", kReadLimit));
}

// Zero where the file has no bytes: before its start and past its end.
TEST(Win32Files, InputFileReadsAtAnyOffset) {
    WindowsFolder folder;
    folder.Write(L"SAVES\\DKSAVE1.SAV", "abcdef");
    fs::create_directory(folder.root() / L"SAVES\\DKSAVE2.SAV");
    EXPECT_FALSE(crt::InputFile::Open(".\\SAVES\\DKSAVE2.SAV"));
    const auto file = crt::InputFile::Open(".\\saves\\dksave1.sav");
    ASSERT_TRUE(file);
    struct Case {
        std::int64_t offset;
        std::string bytes;
    };
    for (const Case& c : {Case{0, "abcd"}, Case{-2, std::string("\0\0ab", 4)},
                          Case{4, std::string("ef\0\0", 4)}, Case{100, std::string(4, '\0')}}) {
        // The 0xAA filling shows that ReadAt writes the zeros itself: at offset -2 two zeros come
        // before "ab", at 4 two follow "ef", and at 100 all four bytes are zero.
        std::vector<std::uint8_t> out(4, 0xAA);
        file->ReadAt(c.offset, out);
        EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes) << c.offset;
    }
}

TEST(Win32Files, WriteReplacesAFileWholeAndLeavesNothingBeside) {
    WindowsFolder folder;
    folder.Write(L"quests.txt", "old");
    const std::string path = (folder.root() / L"quests.txt").string();
    EXPECT_EQ(crt::WriteFileAtomically(path, "new\r\nlines"), crt::WriteResult::Written);
    EXPECT_EQ(folder.Read(L"quests.txt"), "new\r\nlines");
    EXPECT_EQ(crt::WriteFileAtomically("fresh.txt", "made"), crt::WriteResult::Written);
    EXPECT_EQ(Entries(folder.root()), (std::vector<std::wstring>{L"fresh.txt", L"quests.txt"}));
}

TEST(Win32Files, WriteRefusesWhatCannotBeReplacedAndKeepsIt) {
    WindowsFolder folder;
    const fs::path locked = folder.Write(L"locked.txt", "keep");
    ASSERT_TRUE(SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY));
    fs::create_directory(folder.root() / L"folder");
    EXPECT_EQ(crt::WriteFileAtomically("locked.txt", "x"), crt::WriteResult::CannotCreate);
    EXPECT_EQ(crt::WriteFileAtomically("folder", "x"), crt::WriteResult::CannotCreate);
    EXPECT_EQ(crt::WriteFileAtomically("missing\\quests.txt", "x"), crt::WriteResult::CannotCreate);
    EXPECT_EQ(folder.Read(L"locked.txt"), "keep");
    // Windows can refuse to delete a read-only file, so the attribute comes off before the folder
    // is cleared away.
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Entries(folder.root()), (std::vector<std::wstring>{L"folder", L"locked.txt"}));
}

// A process number that no process has now: the system hands out multiples of four.
DWORD EndedProcess() {
    for (DWORD id = 0xFFFFFFFC;; id -= 4) {
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
        // Only ERROR_INVALID_PARAMETER says that the number belongs to no process; a refusal for
        // lack of rights means there is one, so the search goes on downwards.
        if (!process && GetLastError() == ERROR_INVALID_PARAMETER)
            return id;
        if (process)
            CloseHandle(process);
    }
}

// An export killed midway leaves its temporary; the next write into that folder removes it,
// and nothing else: not a running process's temporary, one still open, a folder, or a name
// only like one.
TEST(Win32Files, WriteRemovesTheTemporariesOfWritesCutOffAndNothingElse) {
    WindowsFolder folder;
    const std::wstring ended = std::to_wstring(EndedProcess());
    const std::wstring running = std::to_wstring(GetCurrentProcessId());
    // Only the first two names are to go. The others are a live process's temporary, one with an
    // ending after its last number, one with a zero before the process number, and an unrelated
    // file.
    for (const std::wstring& name :
         {L".zarvik-save-" + ended + L"-0", L".zarvik-save-" + ended + L"-99",
          L".zarvik-save-" + running + L"-0", L".zarvik-save-" + ended + L"-0.txt",
          L".zarvik-save-0" + ended + L"-0", std::wstring(L"notes.txt")})
        folder.Write(name, "part of an export");
    const fs::path open = folder.Write(L".zarvik-save-" + ended + L"-3", "being written");
    fs::create_directory(folder.root() / (L".zarvik-save-" + ended + L"-1"));
    {
        // Share mode 0 and a handle held across the write keep this file in use, so it must stay
        // although its name carries an ended process's number.
        const HANDLE writing = CreateFileW(open.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(writing, INVALID_HANDLE_VALUE);
        EXPECT_EQ(crt::WriteFileAtomically("quests.txt", "new"), crt::WriteResult::Written);
        CloseHandle(writing);
    }
    std::vector<std::wstring> kept{L".zarvik-save-0" + ended + L"-0",
                                   L".zarvik-save-" + ended + L"-0.txt",
                                   L".zarvik-save-" + ended + L"-1",
                                   L".zarvik-save-" + ended + L"-3",
                                   L".zarvik-save-" + running + L"-0",
                                   L"notes.txt",
                                   L"quests.txt"};
    // Where the running process's name falls depends on the digits of both process numbers, so the
    // order cannot be fixed in the list itself.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Entries(folder.root()), kept);
}

TEST(Win32Commands, CopyKeepsTheLastWriteTimeAndDelRemovesTheMatches) {
    WindowsFolder folder;
    folder.Write(L"SAVES\\DKSAVE1.SAV", "one");
    folder.Write(L"SAVES\\DKSAVE2.SAV", "two");
    // SYSTEMTIME puts the weekday third: this is Friday, 31 December 1999, 23:59:58, far enough
    // back that the moment of copying cannot pass for it.
    folder.SetLocalWriteTime(L"SAVES\\DKSAVE1.SAV", {1999, 12, 5, 31, 23, 59, 58, 0});
    // Without a second name COPY puts the matches into the current directory under their own
    // names.
    ASSERT_EQ(crt::RunCommandLine("COPY .\\SAVES\\DKSAVE*.SAV > NUL"), 0);
    EXPECT_EQ(folder.Read(L"DKSAVE1.SAV"), "one");
    EXPECT_TRUE(
        SameTime(folder.WriteTime(L"DKSAVE1.SAV"), folder.WriteTime(L"SAVES\\DKSAVE1.SAV")));
    ASSERT_EQ(crt::RunCommandLine("DEL .\\SAVES\\DKSAVE*.SAV > NUL"), 0);
    EXPECT_TRUE(Entries(folder.root() / L"SAVES").empty());
    ASSERT_EQ(crt::RunCommandLine("COPY .\\DKSAVE1.SAV .\\SAVES\\DKSAVE1.SAV > NUL"), 0);
    EXPECT_TRUE(
        SameTime(folder.WriteTime(L"SAVES\\DKSAVE1.SAV"), folder.WriteTime(L"DKSAVE1.SAV")));
    EXPECT_EQ(Entries(folder.root() / L"SAVES"), (std::vector<std::wstring>{L"DKSAVE1.SAV"}));
}

// A copy never replaces a file, and one cut off before its name leaves nothing behind.
TEST(Win32Commands, ACopyKeepsAnExistingNameAndAFailedOneLeavesNoTemporary) {
    WindowsFolder folder;
    folder.Write(L"SAVES\\DKSAVE1.SAV", "new");
    folder.Write(L"DKSAVE1.SAV", "old");
    EXPECT_NE(crt::RunCommandLine("COPY .\\SAVES\\DKSAVE1.SAV > NUL"), 0);
    EXPECT_EQ(folder.Read(L"DKSAVE1.SAV"), "old");
    crt::SetCommandFaultForTests(
        [](const crt::CommandEvent& event) { return event.point == crt::CommandPoint::Rename; });
    EXPECT_NE(crt::RunCommandLine("COPY .\\SAVES\\DKSAVE1.SAV .\\DKSAVE2.SAV > NUL"), 0);
    // Left in place, the hook would make later copies fail too. The check above is an EXPECT,
    // which carries on after a failure, so this line is still reached.
    crt::SetCommandFaultForTests(nullptr);
    EXPECT_EQ(Entries(folder.root()), (std::vector<std::wstring>{L"DKSAVE1.SAV", L"SAVES"}));
}

TEST(Win32Commands, LeftoverCopiesAreRemovedAndNothingElse) {
    WindowsFolder folder;
    folder.Write(L"SAVES\\ZARVIK0A.TMP", "cut off");
    folder.Write(L"SAVES\\DKSAVE1.SAV", "kept");
    folder.Write(L"SAVES\\ZARVIK0A.TXT", "kept");
    folder.Write(L"SAVES\\ZARVIK0AB.TMP", "only like a leftover, kept");
    // Of the four files only ZARVIK0A.TMP goes: ZARVIK0A.TXT has another extension, and
    // ZARVIK0AB.TMP has one character more before the dot.
    crt::RemoveLeftoverCopies(".\\SAVES");
    EXPECT_EQ(Entries(folder.root() / L"SAVES"),
              (std::vector<std::wstring>{L"DKSAVE1.SAV", L"ZARVIK0A.TXT", L"ZARVIK0AB.TMP"}));
}

}  // namespace
