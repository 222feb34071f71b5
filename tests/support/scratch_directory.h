// A fresh temporary directory for one test, removed with all it holds when the test is done.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

class ScratchDirectory {
public:
    // Throws when no temporary directory can be made.
    ScratchDirectory();
    // Goes back to the directory that was current before Enter, then removes the scratch.
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // Makes the scratch directory the current directory.
    void Enter();

    // Writes a file below the root, making its folders; its path.
    std::filesystem::path Write(const std::filesystem::path& relative,
                                std::string_view bytes) const;

private:
    std::filesystem::path root_;
    std::optional<std::filesystem::path> previous_;
};
