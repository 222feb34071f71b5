// Test seam: while a recorder exists, message boxes are not shown but recorded (owner, text,
// caption, type) and answered by the recorder.
#pragma once

#include "platform/owl/testing/active_stack.h"

#include <functional>
#include <string>
#include <vector>

class TWindow;

struct MessageBoxRecord {
    const TWindow* Owner = nullptr;
    std::string Text;     // cp1252
    std::string Caption;  // cp1252
    unsigned Type = 0;
};

class MessageBoxRecorder : public ActiveStack<MessageBoxRecorder> {
public:
    using Answerer = std::function<int(const MessageBoxRecord&)>;

    // Without an answerer every box is answered with its first button.
    explicit MessageBoxRecorder(Answerer answerer = {}) : Respond(std::move(answerer)) {}

    const std::vector<MessageBoxRecord>& Boxes() const { return Recorded; }
    int Answer(const MessageBoxRecord& box);

private:
    Answerer Respond;
    std::vector<MessageBoxRecord> Recorded;
};

// IDOK, IDABORT, IDYES or IDRETRY: the first button of the type's button set.
int FirstButtonOf(unsigned type);
