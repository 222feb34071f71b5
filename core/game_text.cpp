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
