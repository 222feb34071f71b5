// Windows code page 1252, the 8-bit text of the game and of the program, against Unicode.
#pragma once

namespace crt {

// The Unicode character of a byte. The five bytes that code page 1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number, as Windows
// maps them, so every byte survives a round trip.
char16_t Cp1252ToUnicode(unsigned char byte);

// The byte of a Unicode character; '?' for a character that code page 1252 cannot hold.
char Cp1252FromUnicode(char32_t character);

}  // namespace crt
