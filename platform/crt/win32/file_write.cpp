// The atomic file write over the Windows API: a temporary file in the same folder, written,
// flushed to the disk, closed and moved over the target in one step.
#include "platform/crt/file_write.h"

#include "platform/crt/win32/scoped_handle.h"
#include "platform/crt/win32/wide_text.h"

#include <windows.h>

#include <filesystem>

namespace crt {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 100;
constexpr DWORD kMaxChunk = 1u << 30;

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

// A hidden name beside the target, unique to this process and attempt, and short whatever the
// target's name: a name of the longest length still leaves room for it.
fs::path TemporaryBeside(const fs::path& target, int attempt) {
    std::wstring name = L".zarvik-save-";
    name += std::to_wstring(GetCurrentProcessId());
    name += L'-';
    name += std::to_wstring(attempt);
    return target.parent_path() / name;
}

HANDLE CreateTemporary(const fs::path& target, fs::path& temporary) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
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
