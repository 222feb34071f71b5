// The game spells two German letters with ASCII punctuation; this puts cp1252 letters back.
#pragma once

#include <span>

namespace core {

// "{" becomes 0xF6 (ö) and "|" becomes 0xFC (ü), in place, up to the text's end.
void TranslateGameText(std::span<char> text);

}  // namespace core
