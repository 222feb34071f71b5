// Building the export file's bytes.
#include "core/export_text.h"

#include "core/cp1252.h"
#include "platform/crt/line_end.h"

#include <algorithm>

namespace {
constexpr const char* kLineEnd = "\r\n";
}  // namespace

char* WriteTextLine(std::string_view line, char* out) {
    // Each piece between line feeds is copied whole and ended as a line.
    for (;;) {
        const std::size_t feed = line.find('\n');
        const std::string_view piece = line.substr(0, feed);
        out = std::copy(piece.begin(), piece.end(), out);
        *out++ = '\r';
        *out++ = '\n';
        if (feed == std::string_view::npos)
            return out;
        line.remove_prefix(feed + 1);
    }
}

void AppendTextLine(std::string& text, std::string_view line) {
    const std::size_t start = text.size();
    text.resize(start + MostTextLineBytes(line.size()));
    text.resize(static_cast<std::size_t>(WriteTextLine(line, text.data() + start) - text.data()));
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
