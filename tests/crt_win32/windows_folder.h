// A fresh folder for one test of the Windows backend, the current directory while it lasts,
// with its files named in UTF-16 as the system names them.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

class WindowsFolder {
public:
    WindowsFolder();
    ~WindowsFolder();
    WindowsFolder(const WindowsFolder&) = delete;
    WindowsFolder& operator=(const WindowsFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path Write(const std::wstring& relative, const std::string& bytes) const;
    std::string Read(const std::wstring& relative) const;
    // The last-write time, set from a local time as the system converts it.
    void SetLocalWriteTime(const std::wstring& relative, const SYSTEMTIME& local) const;
    FILETIME WriteTime(const std::wstring& relative) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};
