// Where the save games lie: the directory ".\SAVES\" and the paths of the files in it.
#pragma once

#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view kSaveDirectory = ".\\SAVES\\";

// ".\SAVES\" + name, for a name the directory search yielded.
std::string SaveFilePath(std::string_view fileName);

// "DKSAVE" + suffix + ".SAV": the file name of the save game of that suffix.
std::string SaveGameFileName(std::string_view suffix);

// ".\SAVES\DKSAVE" + suffix + ".SAV": the save game of that suffix.
std::string SaveGamePath(std::string_view suffix);

}  // namespace core
