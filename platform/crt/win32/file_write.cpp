// The atomic file write over the Windows API: a temporary file in the same folder, written,
// flushed to the disk, closed and moved over the target in one step; the temporaries that a
// write cut off left there are removed first.
#include "platform/crt/file_write.h"

#include "platform/crt/save_temporary.h"
#include "platform/crt/win32/scoped_handle.h"
#include "platform/crt/win32/wide_text.h"

#include <windows.h>

#include <filesystem>

namespace crt {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kMaxChunk = 1u << 30;
constexpr DWORD kNotPlain =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;

// The file a link leads to, else the path itself.
fs::path TargetOf(const fs::path& path) {
    const FileHandle file(CreateFileW(path.c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid())
        return path;
    std::wstring real(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file.get(), real.data(),
                                             static_cast<DWORD>(real.size()), FILE_NAME_NORMALIZED);
    if (length >= real.size()) {
        real.resize(length);
        length = GetFinalPathNameByHandleW(file.get(), real.data(), static_cast<DWORD>(real.size()),
                                           FILE_NAME_NORMALIZED);
    }
    if (length == 0 || length >= real.size())
        return path;
    real.resize(length);
    return real;
}

fs::path TemporaryBeside(const fs::path& target, int attempt) {
    return target.parent_path() / WideFromUtf8(SaveTemporaryName(GetCurrentProcessId(), attempt));
}

// A process of that number exists, this one among them; one whose number the system reuses
// keeps the leftover until a later write.
bool IsRunning(DWORD processId) {
    const FileHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process.valid())
        return GetLastError() != ERROR_INVALID_PARAMETER;  // no such process; else no access
    DWORD exitCode = 0;
    return !GetExitCodeProcess(process.get(), &exitCode) || exitCode == STILL_ACTIVE;
}

// The temporaries of writes into this folder that were cut off: the exact name of one, a
// plain file, and its process gone. The long name decides, as the search also matches 8.3
// aliases. A temporary still open for writing cannot be deleted.
void RemoveLeftovers(const fs::path& folder) {
    WIN32_FIND_DATAW entry{};
    const SearchHandle search(FindFirstFileExW((folder / L".zarvik-save-*").c_str(),
                                               FindExInfoBasic, &entry, FindExSearchNameMatch,
                                               nullptr, 0));
    if (!search.valid())
        return;
    do {
        const auto owner = SaveTemporaryOwner(Utf8FromWide(entry.cFileName));
        if (owner && *owner <= MAXDWORD && (entry.dwFileAttributes & kNotPlain) == 0 &&
            !IsRunning(static_cast<DWORD>(*owner)))
            DeleteFileW((folder / entry.cFileName).c_str());
    } while (FindNextFileW(search.get(), &entry));
}

HANDLE CreateTemporary(const fs::path& target, fs::path& temporary) {
    for (int attempt = 0; attempt < kSaveTemporaryAttempts; ++attempt) {
        temporary = TemporaryBeside(target, attempt);
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > kMaxChunk ? kMaxChunk : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A folder, a read-only file, or a place where nothing can be made: the file cannot be opened.
bool CannotReplace(const fs::path& target) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return GetLastError() != ERROR_FILE_NOT_FOUND;
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0;
}

}  // namespace

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return WriteResult::CannotCreate;
    const fs::path target = TargetOf(WideFromUtf8(path));
    if (CannotReplace(target))
        return WriteResult::CannotCreate;
    RemoveLeftovers(target.parent_path());
    fs::path temporary;
    FileHandle file(CreateTemporary(target, temporary));
    if (!file.valid())
        return WriteResult::CannotCreate;
    bool complete = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    complete = file.Close() && complete;
    if (complete && MoveFileExW(temporary.c_str(), target.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return WriteResult::Written;
    DeleteFileW(temporary.c_str());
    return WriteResult::WriteFailed;
}

}  // namespace crt
