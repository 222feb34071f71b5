// The bytes of an exported quest list: the title line, an empty line, then the other lines,
// each ended by CR LF, the texts unchanged (cp1252). zarvik-cli prints the same bytes.
#pragma once

#include "core/quest_list.h"
#include "core/text_format.h"

#include <string>
#include <string_view>

// The export's start in `format`: the title line and the empty line after it.
std::string ExportHead(std::string_view titleLine, const TextFormat& format);

// The whole list in `format`; an empty list counts as an empty title line.
std::string ExportText(const QuestList& lines, const TextFormat& format);

// The export file's bytes.
std::string ExportText(const QuestList& lines);

// The same lines in UTF-8, each ended as this operating system ends a line of text.
std::string ExportTextUtf8(const QuestList& lines);
