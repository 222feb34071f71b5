// Lines onto a stream: the bytes as the export file has them, or as UTF-8 for a terminal.
#pragma once

#include "core/quest_list.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Takes cp1252 lines and writes them as they come, a large block at a time. Raw: the export's
// bytes, CR LF line ends; otherwise UTF-8 with LF. With visibleControls, for a terminal, each
// control character in a line shows in caret notation (^[, ^J) instead of acting.
class LineOutput : public LineSink {
public:
    LineOutput(std::FILE* stream, bool raw, bool visibleControls)
        : stream_(stream), raw_(raw), visibleControls_(visibleControls) {}

    void Line(std::string_view line) override;

    // Bytes written as they are, such as text made as UTF-8 already.
    void Write(std::string_view bytes);

    // Writes what is still held; false when the stream did not take every line.
    bool Finish();

private:
    void WriteHeld();

    std::FILE* stream_;
    bool raw_;
    bool visibleControls_;
    bool failed_ = false;
    std::vector<char> block_;
    std::size_t held_ = 0;
};

// One message for standard error: the program's name, then the text, ended by a line feed
// unless it ends with its own. Every message zarvik-cli prints itself starts this way. The
// program's own words are ASCII and the rest are paths and arguments, so the bytes go out as
// the file system and the command line spell them, converted to nothing; on a terminal their
// control characters show.
void WriteMessage(std::FILE* stream, std::string_view message);
