// Where the program's 8-bit text meets the wide Windows API: code page 1252 against UTF-16,
// so text shows the same whatever code page the system runs with.
#pragma once

#include <string>
#include <string_view>

std::wstring WideFromCp1252(std::string_view text);
// A character that code page 1252 cannot hold becomes '?'.
std::string Cp1252FromWide(std::wstring_view text);
