// A file's identity on Windows: the volume's serial number and the file's index on it, its size,
// and the last-write and change times in steps of 100 nanoseconds.
#include "platform/crt/win32/handle_identity.h"

#include "platform/crt/win32/scoped_handle.h"

namespace crt {
namespace {

constexpr DWORD kNotPlain =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::uint64_t Joined(DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

}  // namespace

std::optional<FileIdentity> IdentityOfHandle(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    if (!GetFileInformationByHandle(file, &info) || (info.dwFileAttributes & kNotPlain) != 0 ||
        !GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times))
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, Joined(info.nFileIndexHigh, info.nFileIndexLow),
                        Joined(info.nFileSizeHigh, info.nFileSizeLow), times.LastWriteTime.QuadPart,
                        times.ChangeTime.QuadPart};
}

// Opened for its attributes only, sharing everything, so that looking disturbs no other program.
std::optional<FileIdentity> IdentifyHostFile(const std::filesystem::path& path) {
    const FileHandle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return file.valid() ? IdentityOfHandle(file.get()) : std::nullopt;
}

}  // namespace crt
