// Deleting on Windows: the file is opened for deleting with no sharing at all, so that no other
// program has it open or can open it while its identity is checked on that very handle and the
// delete is set; it goes when the handle is closed.
#include "platform/crt/file_removal.h"

#include "platform/crt/win32/error_fault.h"
#include "platform/crt/win32/handle_identity.h"
#include "platform/crt/win32/scoped_handle.h"

#include <windows.h>

namespace crt {
namespace {

HANDLE OpenAlone(const std::filesystem::path& path, DWORD access) {
    return CreateFileW(path.c_str(), access, 0, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

bool IsReadOnly(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool SameFile(const FileIdentity& one, const FileIdentity& other) {
    return one.volume == other.volume && one.file == other.file;
}

}  // namespace

FileFault CheckHostRemovable(const std::filesystem::path& path) {
    if (IsReadOnly(path))
        return FileFault::ReadOnly;
    const FileHandle file(OpenAlone(path, DELETE));
    return file.valid() ? FileFault::None : FaultOfError(GetLastError());
}

FileFault RemoveHostFileIfUnchanged(const std::filesystem::path& path,
                                    const FileIdentity& identity) {
    FileHandle file(OpenAlone(path, DELETE | FILE_READ_ATTRIBUTES));
    if (!file.valid()) {
        const FileFault fault = FaultOfError(GetLastError());
        return fault == FileFault::Missing ? FileFault::Changed : fault;
    }
    const std::optional<FileIdentity> held = IdentityOfHandle(file.get());
    if (!held || *held != identity)
        return FileFault::Changed;
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    if (!SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition,
                                    sizeof disposition)) {
        const DWORD error = GetLastError();
        return IsReadOnly(path) ? FileFault::ReadOnly : FaultOfError(error);
    }
    if (!file.Close())
        return FaultOfError(GetLastError());
    const std::optional<FileIdentity> after = IdentifyHostFile(path);
    return after && SameFile(*after, identity) ? FileFault::NotGone : FileFault::None;
}

}  // namespace crt
