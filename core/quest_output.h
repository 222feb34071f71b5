// Where written lines go: in a text format, each with its line end, a large block at a time to
// a TextSink; or one line at a time, as it is held (cp1252, no line end), to a LineSink.
#pragma once

#include "core/quest_list.h"
#include "core/text_buffer.h"
#include "core/text_format.h"

#include <cstddef>
#include <span>

namespace core {

class QuestOutput {
public:
    QuestOutput(const TextFormat& format, TextSink& sink) : format_(format), blocks_(&sink) {
        held_.Reserve(kBlockSize + kBlockSlack);
    }
    explicit QuestOutput(LineSink& sink) : format_(TextFormat::Unchanged()), lines_(&sink) {}
    QuestOutput(const QuestOutput&) = delete;
    QuestOutput& operator=(const QuestOutput&) = delete;
    ~QuestOutput() { Flush(); }

    const TextFormat& Format() const { return format_; }

    // Where lines are written: their bytes in the format, each line ended as the format ends
    // lines.
    TextBuffer& Text() { return held_; }

    // Appends a cp1252 text to the line being written, in the format.
    void AppendText(std::string_view text) { format_.Append(held_, text); }

    // Ends the line being written.
    void EndLine() {
        const std::size_t end = held_.Size();
        format_.AppendLineEnd(held_);
        LinesWritten({&end, 1});
    }

    // Takes the lines written into Text(), each with its line end: `lineEnds` are where in
    // Text() each of them ends, before its line end.
    void LinesWritten(std::span<const std::size_t> lineEnds) {
        if (lines_)
            HandOverLines(lineEnds);
        else if (held_.Size() >= kBlockSize)
            Flush();
    }

    // Hands over the lines still held.
    void Flush();

private:
    void HandOverLines(std::span<const std::size_t> lineEnds);

    // Enough to keep the writes few, little enough to keep the memory small.
    static constexpr std::size_t kBlockSize = 64 * 1024;
    // Room for the lines that fill a block past its size, so that it seldom grows.
    static constexpr std::size_t kBlockSlack = 4 * 1024;

    const TextFormat& format_;
    TextSink* blocks_ = nullptr;
    LineSink* lines_ = nullptr;
    TextBuffer held_;
};

}  // namespace core
