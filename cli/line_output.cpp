// Writing lines of cp1252 text, raw or converted to UTF-8.
#include "cli/line_output.h"

#include "core/cp1252.h"

#include <string>

bool WriteLines(std::FILE* stream, const QuestList& lines, bool raw) {
    std::string text;
    for (const std::string& line : lines) {
        text += raw ? line : Cp1252ToUtf8(line);
        text += raw ? "\r\n" : "\n";
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
}

void WriteMessage(std::FILE* stream, std::string_view message) {
    const bool ended = !message.empty() && message.back() == '\n';
    const std::string line = Cp1252ToUtf8(message) + (ended ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}
