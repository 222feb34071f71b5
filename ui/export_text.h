// The bytes of an exported quest list: the title line, an empty line, then the other lines,
// each ended by CR LF, the texts unchanged (cp1252).
#pragma once

#include "core/quest_list.h"

#include <string>

// An empty list counts as an empty title line. A line feed inside a line becomes CR LF too,
// as a text-mode file writes it.
std::string ExportText(const QuestList& lines);
