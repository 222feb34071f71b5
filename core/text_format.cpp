// printf-style formatting into a std::string.
#include "core/text_format.h"

#include <charconv>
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

void AppendDecimal(std::string& out, int value, int width, char fill) {
    char digits[16];
    const bool negative = value < 0;
    // The magnitude as unsigned, so the most negative int has one too.
    const unsigned magnitude =
        negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto length = static_cast<int>(end - digits) + (negative ? 1 : 0);
    const auto padding = static_cast<std::size_t>(width > length ? width - length : 0);
    // Blanks go before the sign, zeros after it.
    if (fill != '0')
        out.append(padding, fill);
    if (negative)
        out += '-';
    if (fill == '0')
        out.append(padding, '0');
    out.append(digits, end);
}
