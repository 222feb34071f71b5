// Text onto a stream: the bytes as the export file has them, or as UTF-8 for a terminal.
#pragma once

#include <cstdio>
#include <string_view>

// text: cp1252 with CR LF line ends. Raw: the bytes as they are; otherwise UTF-8 with LF.
// False when the stream could not take them.
bool WriteText(std::FILE* stream, std::string_view text, bool raw);

// One message for standard error: the program's name, then the text in UTF-8, ended by a line
// feed unless it ends with its own. Every message zarvik-cli prints itself starts this way.
void WriteMessage(std::FILE* stream, std::string_view message);
