// The game's spelling of ö and ü turned into cp1252 letters.
#include "core/game_text.h"

#include <algorithm>

namespace core {

namespace {

char CodePageLetter(char c) {
    if (c == '{')
        return static_cast<char>(0xF6);
    if (c == '|')
        return static_cast<char>(0xFC);
    return c;
}

}  // namespace

void TranslateGameText(std::span<char> text) {
    std::ranges::transform(text, text.begin(), CodePageLetter);
}

}  // namespace core
