// The text lines the quest view shows and the export writes: 8-bit cp1252 bytes, line 0 the title.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

using QuestList = std::vector<std::string>;

// Takes each line as it is made, so that a long list need not be held whole to be written out.
class LineSink {
public:
    // The line's text stays valid only during the call.
    virtual void Line(std::string_view line) = 0;

protected:
    ~LineSink() = default;
};

// Appends each line to a list, a string of its own.
class QuestListSink : public LineSink {
public:
    explicit QuestListSink(QuestList& list) : list_(list) {}
    void Line(std::string_view line) override { list_.emplace_back(line); }

private:
    QuestList& list_;
};

// Takes written text a block at a time.
class TextSink {
public:
    // The bytes stay valid only during the call.
    virtual void Write(std::string_view bytes) = 0;

protected:
    ~TextSink() = default;
};

}  // namespace core
