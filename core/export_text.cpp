// Building the export file's bytes.
#include "core/export_text.h"

#include "core/cp1252.h"
#include "platform/crt/line_end.h"

namespace {
constexpr const char* kLineEnd = "\r\n";
}  // namespace

void AppendTextLine(std::string& text, std::string_view line) {
    // Each piece between line feeds is copied whole and ended as a line.
    for (;;) {
        const std::size_t feed = line.find('\n');
        text.append(line.substr(0, feed));
        text += kLineEnd;
        if (feed == std::string_view::npos)
            return;
        line.remove_prefix(feed + 1);
    }
}

std::string ExportText(const QuestList& lines) {
    std::string text;
    AppendTextLine(text, lines.empty() ? std::string_view() : std::string_view(lines.front()));
    text += kLineEnd;
    for (std::size_t i = 1; i < lines.size(); ++i)
        AppendTextLine(text, lines[i]);
    return text;
}

std::string ExportTextUtf8(const QuestList& lines) {
    const std::string text = ExportText(lines);
    const std::string_view lineEnd = crt::LineEnd();
    std::string ended;
    ended.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, kLineEnd) == 0) {
            ended += lineEnd;
            ++i;
        } else {
            ended += text[i];
        }
    }
    return Cp1252ToUtf8(ended);
}
