// Scratch folders under the system's folder for temporary files, named by process and count,
// since the tests of a run go in parallel.
#include "tests/owl_win32/scratch_folder.h"

#include <windows.h>

#include <filesystem>
#include <string>

ScratchFolder::ScratchFolder() {
    static int made = 0;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("zarvik-owl-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(path);
    Folder =
        std::filesystem::canonical(path).u8string().c_str() == nullptr
            ? std::string()
            : reinterpret_cast<const char*>(std::filesystem::canonical(path).u8string().c_str());
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::u8path(Folder), ignored);
}
