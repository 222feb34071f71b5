// Building the export file's bytes.
#include "core/export_text.h"

#include "platform/crt/line_end.h"

std::string ExportHead(std::string_view titleLine, const TextFormat& format) {
    std::string text;
    format.AppendLine(text, titleLine);
    format.AppendLine(text, "");
    return text;
}

std::string ExportText(const QuestList& lines, const TextFormat& format) {
    std::string text =
        ExportHead(lines.empty() ? std::string_view() : std::string_view(lines.front()), format);
    for (std::size_t i = 1; i < lines.size(); ++i)
        format.AppendLine(text, lines[i]);
    return text;
}

std::string ExportText(const QuestList& lines) {
    return ExportText(lines, TextFormat::Export());
}

std::string ExportTextUtf8(const QuestList& lines) {
    static const TextFormat utf8 = TextFormat::Utf8(crt::LineEnd());
    return ExportText(lines, utf8);
}
