// The temporary game directory: save games and item lists written byte by byte into it.
#include "tests/support/game_directory.h"

namespace gamewriter {

GameDirectory::GameDirectory() {
    std::filesystem::create_directory(Saves());
}

std::filesystem::path GameDirectory::WriteSave(const std::string& fileName, const SaveGame& save) {
    return WriteSaveBytes(fileName, SaveGameBytes(save));
}

std::filesystem::path GameDirectory::WriteSaveBytes(const std::string& fileName,
                                                    std::span<const std::uint8_t> bytes) {
    const auto path = Saves() / fileName;
    WriteFile(path, bytes);
    return path;
}

std::filesystem::path GameDirectory::WriteItemList(const std::vector<std::string>& names,
                                                   const std::string& fileName) {
    const auto path = Root() / fileName;
    WriteFile(path, ItemListBytes(names));
    return path;
}

}  // namespace gamewriter
