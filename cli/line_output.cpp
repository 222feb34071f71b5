// Writing lines of cp1252 text, raw or converted to UTF-8.
#include "cli/line_output.h"

#include "cli/visible_controls.h"
#include "core/cp1252.h"
#include "platform/crt/terminal.h"

using namespace core;

namespace {

// Enough to keep the writes few, little enough to keep the memory small.
constexpr std::size_t kBlockSize = 64 * 1024;

// A terminal's line ends: the export's CR LF becomes LF, and so does a line feed inside a
// line, which the export writes as CR LF too.
constexpr std::string_view kPlainLineEnd = "\n";
constexpr std::string_view kExportLineEnd = "\r\n";

}  // namespace

void LineOutput::Line(std::string_view line) {
    format_.Append(held_, line);
    format_.AppendLineEnd(held_);
    if (held_.Size() >= kBlockSize)
        WriteHeld();
}

void LineOutput::Write(std::string_view bytes) {
    WriteHeld();
    if (!failed_ && !bytes.empty())
        failed_ = std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size();
}

bool LineOutput::Finish() {
    WriteHeld();
    return std::fflush(stream_) == 0 && !failed_;
}

void LineOutput::WriteHeld() {
    // After a failed write the rest is not written either, so no line is missing in between.
    if (!failed_ && !held_.Empty())
        failed_ = std::fwrite(held_.View().data(), 1, held_.Size(), stream_) != held_.Size();
    held_.Clear();
}

const TextFormat& RawFormat(bool visibleControls) {
    static const TextFormat visible(kExportLineEnd, VisibleRawCharacter);
    return visibleControls ? visible : TextFormat::Export();
}

const TextFormat& Utf8Format(bool visibleControls) {
    static const TextFormat plain = TextFormat::Utf8(kPlainLineEnd);
    static const TextFormat visible(kPlainLineEnd, VisibleCp1252Character);
    return visibleControls ? visible : plain;
}

void WriteMessage(std::FILE* stream, std::string_view message) {
    const bool ended = !message.empty() && message.back() == '\n';
    const std::string text =
        crt::IsTerminal(stream) ? VisibleUtf8Controls(message) : std::string(message);
    const std::string line = "zarvik-cli: " + text + (ended ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}
