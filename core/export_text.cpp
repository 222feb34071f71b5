// Building the export file's bytes.
#include "core/export_text.h"

namespace {
constexpr const char* kLineEnd = "\r\n";
}  // namespace

void AppendTextLine(std::string& text, std::string_view line) {
    for (const char c : line) {
        if (c == '\n')
            text += kLineEnd;
        else
            text += c;
    }
    text += kLineEnd;
}

std::string ExportText(const QuestList& lines) {
    std::string text;
    AppendTextLine(text, lines.empty() ? std::string_view() : std::string_view(lines.front()));
    text += kLineEnd;
    for (std::size_t i = 1; i < lines.size(); ++i)
        AppendTextLine(text, lines[i]);
    return text;
}
