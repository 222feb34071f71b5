// Lines onto a stream: the bytes as the export file has them, or as UTF-8 for a terminal.
#pragma once

#include "core/quest_list.h"
#include "core/text_buffer.h"
#include "core/text_format.h"

#include <cstdio>
#include <string>
#include <string_view>

// Takes cp1252 lines and writes them in a format as they come, a large block at a time, and
// text already written in it.
class LineOutput : public core::LineSink, public core::TextSink {
public:
    LineOutput(std::FILE* stream, const core::TextFormat& format)
        : stream_(stream), format_(format) {}

    const core::TextFormat& Format() const { return format_; }

    void Line(std::string_view line) override;

    // Bytes written as they are: text in the format already, or made as UTF-8 (JSON).
    void Write(std::string_view bytes) override;

    // Writes what is still held; false when the stream did not take every line.
    bool Finish();

private:
    void WriteHeld();

    std::FILE* stream_;
    const core::TextFormat& format_;
    bool failed_ = false;
    core::TextBuffer held_;
};

// The export's bytes: cp1252, CR LF; on a terminal each control character in a line shows in
// caret notation instead of acting, the other bytes as they are.
const core::TextFormat& RawFormat(bool visibleControls);

// UTF-8 with plain line ends; on a terminal each control character in a line shows in caret
// notation (^[, ^J) instead of acting.
const core::TextFormat& Utf8Format(bool visibleControls);

// One message for standard error: the program's name, then the text, ended by a line feed
// unless it ends with its own. Every message zarvik-cli prints itself starts this way. The
// program's own words are ASCII and the rest are paths and arguments, so the bytes go out as
// the file system and the command line spell them, converted to nothing; on a terminal their
// control characters show.
void WriteMessage(std::FILE* stream, std::string_view message);
