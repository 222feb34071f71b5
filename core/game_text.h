// The game spells two German letters with ASCII punctuation; this puts cp1252 letters back.
#pragma once

#include "core/line_writer.h"

#include <span>
#include <string>
#include <string_view>

// "{" becomes 0xF6 (ö) and "|" becomes 0xFC (ü), in place, up to the text's end.
void TranslateGameText(std::string& text);

// The same for a piece of a longer text.
void TranslateGameText(std::span<char> text);

// Appends a text in the game's spelling, converted.
void AppendGameText(LineWriter& line, std::string_view text);
