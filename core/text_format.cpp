// printf-style formatting into a std::string.
#include "core/text_format.h"

#include <cstdarg>
#include <cstdio>

namespace {

void AppendFormatList(std::string& out, const char* format, std::va_list args) {
    char buffer[256];
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (length < 0) {
        va_end(again);
        return;
    }
    const auto size = static_cast<std::size_t>(length);
    if (size < sizeof buffer) {
        out.append(buffer, size);
    } else {
        const std::size_t start = out.size();
        out.resize(start + size + 1);
        std::vsnprintf(out.data() + start, size + 1, format, again);
        out.resize(start + size);
    }
    va_end(again);
}

} // namespace

std::string Format(const char* format, ...) {
    std::string out;
    std::va_list args;
    va_start(args, format);
    AppendFormatList(out, format, args);
    va_end(args);
    return out;
}
