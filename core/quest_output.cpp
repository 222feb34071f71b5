// Handing over the written blocks.
#include "core/quest_output.h"

namespace core {

void QuestOutput::Flush() {
    if (blocks_ && !held_.Empty())
        blocks_->Write(held_.View());
    held_.Clear();
}

// Every line is held as it is, with no line end: each one ends where the next begins.
void QuestOutput::HandOverLines(std::span<const std::size_t> lineEnds) {
    std::size_t start = 0;
    for (const std::size_t end : lineEnds) {
        lines_->Line(held_.Part(start, end - start));
        start = end;
    }
    held_.Clear();
}

}  // namespace core
