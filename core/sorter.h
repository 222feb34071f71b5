// Rewrites the save files of ".\SAVES\" in date order, newest first, never losing one.
#pragma once

#include <string>
#include <vector>

namespace core {

// True when every step succeeded; false with the reason in LastError.
bool SortSaveGames();

// The command lines SortSaveGames would run now, in their order, without running any or
// changing anything. False, with the reason in LastError, when it would refuse to start.
bool SortCommandLines(std::vector<std::string>& lines);

}  // namespace core
