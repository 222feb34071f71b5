// Building the export file's bytes.
#include "core/export_text.h"

#include "platform/crt/line_end.h"

namespace {

// Lines written one after the other straight into one text.
class WrittenLines {
public:
    explicit WrittenLines(const TextFormat& format) : format_(format) {}

    void Line(std::string_view line) {
        const std::size_t start = text_.size();
        // The format writes through a bare pointer, so room for the longest result must exist
        // first; the second resize cuts the text back to the end that was really written.
        text_.resize(start + format_.MostBytesIn(line.size()));
        char* const end = format_.WriteLineEnd(format_.Write(line, text_.data() + start));
        text_.resize(static_cast<std::size_t>(end - text_.data()));
    }

    // Moves the text out, so this has to be the last call on the object.
    std::string Finish() { return std::move(text_); }

private:
    // Only a reference: the format must outlive this object.
    const TextFormat& format_;
    std::string text_;
};

// The title line, then an empty line.
void WriteHead(WrittenLines& text, std::string_view titleLine) {
    text.Line(titleLine);
    text.Line("");
}

}  // namespace

std::string ExportHead(std::string_view titleLine, const TextFormat& format) {
    WrittenLines text(format);
    WriteHead(text, titleLine);
    return text.Finish();
}

std::string ExportText(const QuestList& lines, const TextFormat& format) {
    WrittenLines text(format);
    // An empty list has no front(), so an empty title stands in and the result is still two line
    // ends.
    WriteHead(text, lines.empty() ? std::string_view() : std::string_view(lines.front()));
    for (std::size_t i = 1; i < lines.size(); ++i)
        text.Line(lines[i]);
    return text.Finish();
}

std::string ExportText(const QuestList& lines) {
    return ExportText(lines, TextFormat::Export());
}

std::string ExportTextUtf8(const QuestList& lines) {
    static const TextFormat utf8 = TextFormat::Utf8(crt::LineEnd());
    return ExportText(lines, utf8);
}
