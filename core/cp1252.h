// Windows-1252 text, as the game and the export hold it, turned into UTF-8 for a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every byte maps to one character; the five bytes cp1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same number.
std::string Cp1252ToUtf8(std::string_view text);

// The most bytes that one byte becomes.
inline constexpr std::size_t kMostUtf8Bytes = 3;

// The same written to `out`, which has room for kMostUtf8Bytes per byte; returns the end.
char* WriteUtf8(std::string_view text, char* out);
