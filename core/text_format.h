// printf-style formatting into a std::string, for the system's fixed line formats.
#pragma once

#include <string>

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// Appends the formatted text to `out`.
[[gnu::format(printf, 2, 3)]] void AppendFormat(std::string& out, const char* format, ...);
