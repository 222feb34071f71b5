// A temporary game directory with an empty SAVES folder, for the tests and the benchmarks.
#pragma once

#include "tests/support/scratch_directory.h"
#include "tools/gamewriter/game_writer.h"

namespace gamewriter {

// Removed again on destruction. While entered it is the current directory; destruction goes
// back to the earlier one.
class GameDirectory {
public:
    GameDirectory();

    const std::filesystem::path& Root() const { return scratch_.Root(); }
    std::filesystem::path Saves() const { return Root() / "SAVES"; }

    std::filesystem::path WriteSave(const std::string& fileName, const SaveGame& save);
    std::filesystem::path WriteSaveBytes(const std::string& fileName,
                                         std::span<const std::uint8_t> bytes);
    std::filesystem::path WriteItemList(const std::vector<std::string>& names,
                                        const std::string& fileName = "darkland.lst");

    void Enter() { scratch_.Enter(); }

private:
    ScratchDirectory scratch_;
};

}  // namespace gamewriter
