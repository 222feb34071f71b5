// Files read with the wide Windows API: whole, or at any offset.
#include "platform/crt/file_read.h"
#include "platform/crt/host_files.h"

#include "platform/crt/win32/handle_identity.h"
#include "platform/crt/win32/scoped_handle.h"

#include <windows.h>

#include <algorithm>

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

// Reads until end of file or maxBytes; false on a read error.
bool ReadAtMost(HANDLE file, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) {
    while (bytes.size() < maxBytes) {
        const std::size_t at = bytes.size();
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(maxBytes - at, kChunk));
        bytes.resize(at + wanted);
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + at, wanted, &got, nullptr))
            return false;
        bytes.resize(at + got);
        if (got == 0)
            break;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadHostFile(const std::filesystem::path& path,
                                                      std::size_t maxBytes) {
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid() || !IsPlainFile(file.get()))
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!ReadAtMost(file.get(), maxBytes, bytes))
        return std::nullopt;
    return bytes;
}

std::intptr_t OpenHostFile(const std::filesystem::path& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file != INVALID_HANDLE_VALUE && IsPlainFile(file))
        return reinterpret_cast<std::intptr_t>(file);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return kNoHostFile;
}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        if (handle_ != kNoHostFile)
            CloseHandle(reinterpret_cast<HANDLE>(handle_));
        handle_ = std::exchange(other.handle_, kNoHostFile);
    }
    return *this;
}

InputFile::~InputFile() {
    if (handle_ != kNoHostFile)
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

// Zero first: bytes before the start, past the end and from a failed read on stay so.
void InputFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) const {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    std::size_t done =
        static_cast<std::size_t>(std::clamp<std::int64_t>(-offset, 0, std::ssize(out)));
    while (done < out.size()) {
        const auto at = static_cast<std::uint64_t>(offset + static_cast<std::int64_t>(done));
        OVERLAPPED place{};
        place.Offset = static_cast<DWORD>(at);
        place.OffsetHigh = static_cast<DWORD>(at >> 32);
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, kChunk));
        DWORD got = 0;
        if (!ReadFile(reinterpret_cast<HANDLE>(handle_), out.data() + done, wanted, &got, &place) ||
            got == 0)
            return;
        done += got;
    }
}

std::int64_t InputFile::Size() const {
    LARGE_INTEGER size{};
    return GetFileSizeEx(reinterpret_cast<HANDLE>(handle_), &size) ? size.QuadPart : 0;
}

std::optional<FileIdentity> InputFile::Identity() const {
    return IdentityOfHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace crt
