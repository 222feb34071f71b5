// printf-style formatting into a std::string, for the system's fixed line formats.
#pragma once

#include <string>

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
