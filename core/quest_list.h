// The text lines the quest view shows and the export writes: 8-bit cp1252 bytes, line 0 the title.
#pragma once

#include <string>
#include <vector>

using QuestList = std::vector<std::string>;
