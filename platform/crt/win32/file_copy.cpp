// The copies behind COPY on Windows: bytes and last-write times on the disk, then the names,
// which never replace a file.
#include "platform/crt/file_copy.h"

#include "platform/crt/copy_temporary.h"
#include "platform/crt/win32/error_fault.h"
#include "platform/crt/win32/handle_identity.h"
#include "platform/crt/win32/scoped_handle.h"
#include "platform/crt/win32/wide_text.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

namespace crt {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;

bool CopyBytes(HANDLE from, HANDLE to) {
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
            return false;
        if (got == 0)
            return true;
        DWORD written = 0;
        if (!WriteFile(to, buffer.data(), got, &written, nullptr) || written != got)
            return false;
    }
}

fs::path DirectoryOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(L".");
}

// A temporary this run made: its name, and the file it made under it.
struct Temporary {
    fs::path path;
    FileIdentity made;
};

bool SameFile(const FileIdentity& one, const FileIdentity& other) {
    return one.volume == other.volume && one.file == other.file;
}

// Removes the temporary only while its name still stands for the file this run made there.
void RemoveOwn(const Temporary& temporary) {
    const std::optional<FileIdentity> now = IdentifyHostFile(temporary.path);
    if (now && SameFile(*now, temporary.made))
        DeleteFileW(temporary.path.c_str());
}

// The first free temporary name from `next` on, which moves past it.
HANDLE CreateTemporary(const fs::path& directory, int& next, Temporary& temporary) {
    while (next < kCopyTemporaryNames) {
        temporary.path = directory / WideFromUtf8(CopyTemporaryName(next++));
        const HANDLE file =
            CreateFileW(temporary.path.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr,
                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
            continue;
        const std::optional<FileIdentity> made =
            file == INVALID_HANDLE_VALUE ? std::nullopt : IdentityOfHandle(file);
        if (made) {
            temporary.made = *made;
            return file;
        }
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            DeleteFileW(temporary.path.c_str());  // made just now, under a name that was free
        }
        return INVALID_HANDLE_VALUE;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

// The bytes, then the last-write time, which the writing would change, then to the disk.
bool Fill(HANDLE copy, HANDLE source, const FILETIME& lastWrite) {
    return CopyBytes(source, copy) && SetFileTime(copy, nullptr, nullptr, &lastWrite) &&
           FlushFileBuffers(copy);
}

// One copy under its temporary name, complete and on the disk; a fault, with nothing left, when
// the source is no plain file, the target name is taken, or a step fails.
FileFault WriteTemporary(const FileCopy& copy, int& next, Temporary& temporary) {
    const FileHandle input(CreateFileW(copy.source.c_str(), GENERIC_READ, kShareAll, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION sourceInfo{};
    if (!input.valid() || !GetFileInformationByHandle(input.get(), &sourceInfo) ||
        (sourceInfo.dwFileAttributes & kNotPlain) != 0)
        return input.valid() ? FileFault::Missing : FaultOfError(GetLastError());
    if (GetFileAttributesW(copy.target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return FileFault::NameTaken;
    if (GetLastError() != ERROR_FILE_NOT_FOUND)
        return FaultOfError(GetLastError());
    FileHandle output(CreateTemporary(DirectoryOf(copy.target), next, temporary));
    if (!output.valid())
        return FaultOfError(GetLastError());
    const bool filled = Fill(output.get(), input.get(), sourceInfo.ftLastWriteTime);
    const DWORD error = GetLastError();
    // Closed before anything else: an open temporary could be neither moved nor deleted.
    if (output.Close() && filled)
        return FileFault::None;
    RemoveOwn(temporary);
    return FaultOfError(filled ? GetLastError() : error);
}

}  // namespace

CopyOutcome CopyKeepingTimes(std::span<const FileCopy> copies, const MayGoOn& mayGoOn) {
    CopyOutcome outcome;
    std::vector<Temporary> temporaries;
    int next = 0;
    for (const FileCopy& copy : copies) {
        Temporary temporary;
        if (!mayGoOn(CopyStep::Copy, copy.target))
            outcome.fault = FileFault::Failed;
        else
            outcome.fault = WriteTemporary(copy, next, temporary);
        if (outcome.fault != FileFault::None)
            break;
        temporaries.push_back(temporary);
    }
    std::size_t named = 0;
    // A move never replaces a name that appeared meanwhile, and returns once it is on the disk.
    while (outcome.fault == FileFault::None && named < temporaries.size()) {
        if (!mayGoOn(CopyStep::Name, copies[named].target))
            outcome.fault = FileFault::Failed;
        else if (!MoveFileExW(temporaries[named].path.c_str(), copies[named].target.c_str(),
                              MOVEFILE_WRITE_THROUGH))
            outcome.fault = FaultOfError(GetLastError());
        else
            ++named;
    }
    for (std::size_t i = named; i < temporaries.size(); ++i)
        RemoveOwn(temporaries[i]);
    outcome.stoppedAt = outcome.fault == FileFault::None     ? copies.size()
                        : temporaries.size() < copies.size() ? temporaries.size()
                                                             : named;
    return outcome;
}

void RemoveLeftoverTemporaries(const fs::path& directory) {
    WIN32_FIND_DATAW entry{};
    const SearchHandle search(FindFirstFileExW((directory / L"*").c_str(), FindExInfoBasic, &entry,
                                               FindExSearchNameMatch, nullptr, 0));
    if (!search.valid())
        return;
    do {
        // Every entry is listed, as the system's matching also tries short names: the long name
        // decides.
        if (IsCopyTemporaryName(Utf8FromWide(entry.cFileName)) &&
            (entry.dwFileAttributes & (kNotPlain | FILE_ATTRIBUTE_DEVICE)) == 0)
            DeleteFileW((directory / entry.cFileName).c_str());
    } while (FindNextFileW(search.get(), &entry));
}

}  // namespace crt
