// The bytes of an exported quest list: the title line, an empty line, then the other lines,
// each ended by CR LF, the texts unchanged (cp1252). zarvik-cli prints the same bytes.
#pragma once

#include "core/quest_list.h"

#include <cstddef>
#include <string>
#include <string_view>

// Appends one line and its CR LF. A line feed inside the line becomes CR LF too, as a
// text-mode file writes it.
void AppendTextLine(std::string& text, std::string_view line);

// The most bytes that AppendTextLine makes of a line of `size` bytes.
constexpr std::size_t MostTextLineBytes(std::size_t size) {
    return 2 * size + 2;
}

// The same written to `out`, which has room for MostTextLineBytes; returns the end.
char* WriteTextLine(std::string_view line, char* out);

// An empty list counts as an empty title line.
std::string ExportText(const QuestList& lines);

// The same lines in UTF-8, each ended as this operating system ends a line of text.
std::string ExportTextUtf8(const QuestList& lines);
