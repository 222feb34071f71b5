// Building the export file's bytes.
#include "core/export_text.h"

#include "core/header_text.h"
#include "platform/crt/line_end.h"

namespace core {

namespace {

void WriteLine(TextBuffer& text, const TextFormat& format, std::string_view line) {
    format.Append(text, line);
    format.AppendLineEnd(text);
}

}  // namespace

// The first EndLine ends the title, the second makes the empty line.
void WriteExportHead(const SaveGame& game, QuestOutput& out) {
    out.AppendText(TitleLine(game.facts));
    out.EndLine();
    out.EndLine();
}

// The head goes out during construction, so it precedes every quest; number_ is raised before each
// use, so the first quest gets 1.
ExportWriter::ExportWriter(const SaveGame& game, QuestOutput& out)
    : writer_(game.locations, game.items, out.Format()), out_(out) {
    WriteExportHead(game, out);
}

void WriteExport(const SaveGame& game, std::span<const std::size_t> positions, QuestOutput& out) {
    WriteExportHead(game, out);
    WriteQuestLines(game, positions, out);
}

// Even an empty list gives two line ends, one for the empty title and one for the empty line.
std::string ExportText(const QuestList& lines, const TextFormat& format) {
    TextBuffer text;
    // The title line, then an empty line.
    WriteLine(text, format, lines.empty() ? std::string_view() : std::string_view(lines.front()));
    WriteLine(text, format, "");
    // Starts at 1 because the front line is already written as the title.
    for (std::size_t i = 1; i < lines.size(); ++i)
        WriteLine(text, format, lines[i]);
    return text.Finish();
}

std::string ExportText(const QuestList& lines) {
    return ExportText(lines, TextFormat::Export());
}

std::string ExportTextUtf8(const QuestList& lines) {
    // Built on the first call and kept, so the line end is asked for only once.
    static const TextFormat utf8 = TextFormat::Utf8(crt::LineEnd());
    return ExportText(lines, utf8);
}

}  // namespace core
