// The game's spelling of ö and ü turned into cp1252 letters.
#include "core/game_text.h"

void TranslateGameText(std::string& text) {
    TranslateGameText(std::span<char>(text));
}

void TranslateGameText(std::span<char> text) {
    for (char& c : text) {
        if (c == '{')
            c = static_cast<char>(0xF6);
        else if (c == '|')
            c = static_cast<char>(0xFC);
    }
}

void AppendGameText(LineWriter& line, std::string_view text) {
    line.Append(text);
    TranslateGameText(line.Last(text.size()));
}
