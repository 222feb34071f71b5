// Writing lines of cp1252 text, raw or converted to UTF-8.
#include "cli/line_output.h"

#include "cli/visible_controls.h"
#include "core/cp1252.h"
#include "core/export_text.h"
#include "platform/crt/terminal.h"

#include <algorithm>

namespace {

// Enough to keep the writes few, little enough to keep the memory small.
constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

void LineOutput::Line(std::string_view text) {
    const std::string shown = visibleControls_ ? VisibleCp1252Controls(text) : std::string();
    const std::string_view line = visibleControls_ ? std::string_view(shown) : text;
    const std::size_t most =
        raw_ ? MostTextLineBytes(line.size()) : kMostUtf8Bytes * line.size() + 1;
    if (held_ + most > block_.size()) {
        WriteHeld();
        block_.resize(std::max(kBlockSize, most));
    }
    char* const start = block_.data() + held_;
    char* end = nullptr;
    if (raw_) {
        end = WriteTextLine(line, start);
    } else {
        // A terminal's line ends: the export's CR LF becomes LF. A line feed inside a line, which
        // the export writes as CR LF too, so comes out as itself, and so does every other byte.
        end = WriteUtf8(line, start);
        *end++ = '\n';
    }
    held_ += static_cast<std::size_t>(end - start);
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
    if (!failed_ && held_ > 0)
        failed_ = std::fwrite(block_.data(), 1, held_, stream_) != held_;
    held_ = 0;
}

void WriteMessage(std::FILE* stream, std::string_view message) {
    const bool ended = !message.empty() && message.back() == '\n';
    const std::string text =
        crt::IsTerminal(stream) ? VisibleUtf8Controls(message) : std::string(message);
    const std::string line = "zarvik-cli: " + text + (ended ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}
