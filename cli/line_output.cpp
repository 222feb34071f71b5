// Writing lines of cp1252 text, raw or converted to UTF-8.
#include "cli/line_output.h"

#include "core/cp1252.h"
#include "core/export_text.h"

namespace {

// Enough to keep the writes few, little enough to keep the memory small.
constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

void LineOutput::Line(std::string_view line) {
    if (raw_) {
        AppendTextLine(held_, line);
    } else {
        // A terminal's line ends: the export's CR LF becomes LF. A line feed inside a line, which
        // the export writes as CR LF too, so comes out as itself, and so does every other byte.
        AppendUtf8(held_, line);
        held_ += '\n';
    }
    if (held_.size() >= kBlockSize)
        WriteHeld();
}

void LineOutput::Write(std::string_view bytes) {
    held_ += bytes;
    if (held_.size() >= kBlockSize)
        WriteHeld();
}

bool LineOutput::Finish() {
    WriteHeld();
    return std::fflush(stream_) == 0 && !failed_;
}

void LineOutput::WriteHeld() {
    // After a failed write the rest is not written either, so no line is missing in between.
    if (!failed_)
        failed_ = std::fwrite(held_.data(), 1, held_.size(), stream_) != held_.size();
    held_.clear();
}

void WriteMessage(std::FILE* stream, std::string_view message) {
    const bool ended = !message.empty() && message.back() == '\n';
    const std::string line = "zarvik-cli: " + Cp1252ToUtf8(message) + (ended ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}
