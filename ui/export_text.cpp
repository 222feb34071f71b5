// Building the export file's bytes.
#include "ui/export_text.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

// Turns "a\nb" into "a\r\nb\r\n"; an empty line still gets its line end.
void AppendLine(std::string& text, const std::string& line) {
    for (const char c : line) {
        if (c == '\n')
            text += kLineEnd;
        else
            text += c;
    }
    text += kLineEnd;
}

}  // namespace

std::string ExportText(const QuestList& lines) {
    std::string text;
    AppendLine(text, lines.empty() ? std::string() : lines.front());
    text += kLineEnd;
    // The title is already out, so an empty list skips the loop and yields just two line ends.
    for (std::size_t i = 1; i < lines.size(); ++i)
        AppendLine(text, lines[i]);
    return text;
}
