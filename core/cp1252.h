// Windows-1252 text, as the game and the export hold it, turned into UTF-8 for a terminal and
// the window, and UTF-8 names made fit for the window.
#pragma once

#include <string>
#include <string_view>

namespace core {

// Every byte maps to one character; the five bytes cp1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same number.
std::string Cp1252ToUtf8(std::string_view text);

// The UTF-8 bytes of one byte's character: one, two or three.
std::string Utf8OfCp1252(unsigned char byte);

// UTF-8 text, such as a path as the file system spells it, as the window shows it: every
// character as it is, and a byte that begins no complete UTF-8 character as its cp1252
// character (a name on a system that keeps other bytes).
std::string ShowableUtf8(std::string_view text);

}  // namespace core
