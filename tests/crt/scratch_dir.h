// A fresh temporary directory that becomes the current directory for one test.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

class ScratchDir {
public:
    ScratchDir() : previous_(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zarvik-crt-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        std::filesystem::current_path(root_);
    }
    ~ScratchDir() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Writes a file below the root, making its folders.
    void Write(const std::filesystem::path& relative, const std::string& bytes) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};
