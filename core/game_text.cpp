#include "core/game_text.h"

void TranslateGameText(std::string& text) {
    for (char& c : text) {
        if (c == '{')
            c = static_cast<char>(0xF6);
        else if (c == '|')
            c = static_cast<char>(0xFC);
    }
}
