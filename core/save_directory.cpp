// The paths of the files in the save directory.
#include "core/save_directory.h"

namespace core {

std::string SaveFilePath(std::string_view fileName) {
    std::string path(kSaveDirectory);
    path += fileName;
    return path;
}

std::string SaveGameFileName(std::string_view suffix) {
    std::string name = "DKSAVE";
    name += suffix;
    name += ".SAV";
    return name;
}

std::string SaveGamePath(std::string_view suffix) {
    return SaveFilePath(SaveGameFileName(suffix));
}

}  // namespace core
