// printf-style formatting into a std::string, for the system's fixed line formats, and a
// quicker printf-exact decimal for the lines made many times per load.
#pragma once

#include <string>

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// Appends value as printf's "%<width>d" does, or "%0<width>d" with fill '0'.
void AppendDecimal(std::string& out, int value, int width = 0, char fill = ' ');
