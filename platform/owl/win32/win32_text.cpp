// UTF-16 glue over the code page 1252 table.
#include "platform/owl/win32/win32_text.h"

#include "platform/crt/cp1252.h"

// Converts text between code page 1252 and UTF-16 one character at a time through the crt table.
std::wstring WideFromCp1252(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (const char c : text)
        wide.push_back(static_cast<wchar_t>(crt::Cp1252ToUnicode(static_cast<unsigned char>(c))));
    return wide;
}

std::string Cp1252FromWide(std::wstring_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = static_cast<char16_t>(text[i]);
        const bool pair = character >= 0xD800 && character < 0xDC00 && i + 1 < text.size() &&
                          text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
        // A surrogate pair counts as one character and gives one byte: D83D DE00 becomes 0x10000 +
        // 0xF400 + 0x200 = 0x1F600, so a single '?', not two.
        if (pair)
            character = 0x10000 + ((character - 0xD800) << 10) + (text[++i] - 0xDC00);
        narrow.push_back(crt::Cp1252FromUnicode(character));
    }
    return narrow;
}
