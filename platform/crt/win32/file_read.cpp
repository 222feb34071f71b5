// Whole files read with the wide Windows API.
#include "platform/crt/host_files.h"

#include "platform/crt/win32/scoped_handle.h"

#include <windows.h>

namespace crt {
namespace {

// Others may go on reading, writing or renaming the file meanwhile, as under DOS.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kChunk = 64 * 1024;

// Opened without following a link, so one put in place after the path was resolved is refused.
bool IsPlainFile(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
           (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// Reads until end of file; false on a read error.
bool ReadAll(HANDLE file, std::vector<std::uint8_t>& bytes) {
    for (;;) {
        const std::size_t at = bytes.size();
        bytes.resize(at + kChunk);
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + at, kChunk, &got, nullptr))
            return false;
        bytes.resize(at + got);
        if (got == 0)
            return true;
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadHostFile(const std::filesystem::path& path) {
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid() || !IsPlainFile(file.get()))
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(file.get(), bytes))
        return std::nullopt;
    return bytes;
}

}  // namespace crt
