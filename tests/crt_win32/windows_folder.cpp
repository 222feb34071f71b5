// The test folder made with the system's own calls, so the backend is checked against them.
#include "tests/crt_win32/windows_folder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

// The current directory is saved before anything changes, for the destructor to return to.
// CreateDirectoryW fails on a name already taken, so success means that the folder is new;
// otherwise the number at the end goes up, from "-0" to "-1" and so on. An error other than a
// taken name throws at once, and so does a taken name at attempt 101.
WindowsFolder::WindowsFolder() : previous_(fs::current_path()) {
    for (int attempt = 0; root_.empty(); ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / (L"zarvik-win32-" + std::to_wstring(GetCurrentProcessId()) +
                                         L"-" + std::to_wstring(attempt));
        if (CreateDirectoryW(candidate.c_str(), nullptr))
            root_ = candidate;
        else if (GetLastError() != ERROR_ALREADY_EXISTS || attempt > 100)
            throw std::runtime_error("cannot make a test folder");
    }
    fs::current_path(root_);
}

WindowsFolder::~WindowsFolder() {
    std::error_code ignored;
    // The current directory has to move away first, because Windows does not remove a folder that
    // is a process's current one. Errors go into a variable, since a destructor must not throw.
    fs::current_path(previous_, ignored);
    fs::remove_all(root_, ignored);
}

fs::path WindowsFolder::Write(const std::wstring& relative, const std::string& bytes) const {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Flushing before the check brings out write errors that would otherwise wait in the buffer
    // until the stream closes unseen.
    if (!out.flush())
        throw std::runtime_error("cannot write a test file");
    return path;
}

// A file that cannot be opened reads as an empty string.
std::string WindowsFolder::Read(const std::wstring& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WindowsFolder::SetLocalWriteTime(const std::wstring& relative, const SYSTEMTIME& local) const {
    SYSTEMTIME universal{};
    FILETIME time{};
    // The right to write attributes is all that SetFileTime needs, so the contents are not opened
    // for writing.
    const HANDLE file = CreateFileW((root_ / relative).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Each step runs only if the one before it succeeded. The null zone means the system's current
    // one, and the two null times leave creation and last access as they are.
    const bool set = file != INVALID_HANDLE_VALUE &&
                     TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal) &&
                     SystemTimeToFileTime(&universal, &time) &&
                     SetFileTime(file, nullptr, nullptr, &time);
    // The handle is closed before the throw below, so a failure does not leave the file locked.
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    if (!set)
        throw std::runtime_error("cannot set a write time");
}

// Asks by path without opening the file, and throws instead of returning a zero time that two
// failed reads would share.
FILETIME WindowsFolder::WriteTime(const std::wstring& relative) const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW((root_ / relative).c_str(), GetFileExInfoStandard, &data))
        throw std::runtime_error("cannot read a write time");
    return data.ftLastWriteTime;
}
