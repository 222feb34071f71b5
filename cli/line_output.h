// Lines of cp1252 text onto a stream: as the export file has them, or as UTF-8 for a terminal.
#pragma once

#include "core/quest_list.h"

#include <cstdio>
#include <string_view>

// Raw: the bytes as they are, each line ended by CR LF. Otherwise UTF-8, ended by LF.
// False when the stream could not take them.
bool WriteLines(std::FILE* stream, const QuestList& lines, bool raw);

// One message for standard error, in UTF-8, ended by a line feed unless it ends with its own.
void WriteMessage(std::FILE* stream, std::string_view message);
