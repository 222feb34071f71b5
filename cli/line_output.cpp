// Writing lines of cp1252 text, raw or converted to UTF-8.
#include "cli/line_output.h"

#include "core/cp1252.h"

#include <string>

namespace {

// A terminal's line ends: CR LF becomes LF, any other CR stays.
std::string WithUnixLineEnds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    }
    return result;
}

}  // namespace

bool WriteText(std::FILE* stream, std::string_view text, bool raw) {
    const std::string bytes = raw ? std::string(text) : Cp1252ToUtf8(WithUnixLineEnds(text));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fflush(stream) == 0 && written;
}

void WriteMessage(std::FILE* stream, std::string_view message) {
    const bool ended = !message.empty() && message.back() == '\n';
    const std::string line = "zarvik-cli: " + Cp1252ToUtf8(message) + (ended ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}
