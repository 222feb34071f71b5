// Lengthening a file on Windows: marked sparse first, so the new end allocates nothing; the
// C run-time's own resize would write every zero byte.
#include "tests/support/sparse_file.h"

#include <windows.h>
#include <winioctl.h>

#include <stdexcept>

void ResizeSparsely(const std::filesystem::path& path, std::uintmax_t length) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path.string());
    DWORD returned = 0;
    // A file system without sparse files refuses the mark; the length is set all the same.
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
    const bool resized = SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end);
    CloseHandle(file);
    if (!resized)
        throw std::runtime_error("cannot resize " + path.string());
}
