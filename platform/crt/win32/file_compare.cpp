// Two files compared on Windows, block by block.
#include "platform/crt/file_compare.h"

#include "platform/crt/win32/scoped_handle.h"

#include <windows.h>

namespace crt {
namespace {

// Compares two plain files by content: both are opened and sized, and only if the sizes agree are
// they handed to SameBlocks as two readers that each fill one block per call.
constexpr auto kBlock = static_cast<DWORD>(kCompareBlock);
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;

// Invalid for anything but a plain file; a link is not followed.
HANDLE OpenPlain(const std::filesystem::path& path, LARGE_INTEGER& size) {
    // The reparse flag opens a link itself instead of its target, so the attribute check below can
    // see and refuse it.
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    if (file != INVALID_HANDLE_VALUE &&
        (!GetFileInformationByHandle(file, &info) || (info.dwFileAttributes & kNotPlain) != 0 ||
         !GetFileSizeEx(file, &size))) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

// Gives the bytes read, 0 at end of file, or -1 on an error. ReadFile may deliver less than asked,
// so it repeats until the block is full; a short count thus means the file ended.
long ReadBlock(HANDLE file, char* block) {
    DWORD done = 0;
    while (done < kBlock) {
        DWORD got = 0;
        if (!ReadFile(file, block + done, kBlock - done, &got, nullptr))
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return static_cast<long>(done);
}

}  // namespace

bool SameHostBytes(const std::filesystem::path& path, const std::filesystem::path& otherPath) {
    LARGE_INTEGER size{};
    LARGE_INTEGER otherSize{};
    const FileHandle one(OpenPlain(path, size));
    const FileHandle other(OpenPlain(otherPath, otherSize));
    // False also covers a file that could not be opened.
    if (!one.valid() || !other.valid() || size.QuadPart != otherSize.QuadPart)
        return false;
    return SameBlocks([&](char* block) { return ReadBlock(one.get(), block); },
                      [&](char* block) { return ReadBlock(other.get(), block); });
}

}  // namespace crt
