// Test seam: while a responder exists, every modal dialog is answered by it instead of a
// person. It is called once the dialog is shown and its modal run has begun, acts on it with
// the actions of testing/dialog_actions.h, and every dialog is recorded with its end code.
// A dialog that the answer leaves open is recorded as such and then cancelled.
#pragma once

#include "platform/owl/testing/active_stack.h"

#include <functional>
#include <string>
#include <vector>

class TDialog;
class TWindow;

struct DialogRecord {
    const TWindow* Parent = nullptr;
    std::string Caption;  // cp1252
    int Result = 0;
    bool LeftOpen = false;
};

class DialogResponder : public ActiveStack<DialogResponder> {
public:
    using Answerer = std::function<void(TDialog& dialog)>;

    // Without an answerer every dialog is closed by its close box.
    explicit DialogResponder(Answerer answerer = {}) : Answer(std::move(answerer)) {}

    const std::vector<DialogRecord>& Dialogs() const { return Recorded; }

    // From the tests' modal answers: the dialog is shown, and it has ended with the code.
    void Respond(TDialog& dialog);
    void Ended(const TDialog& dialog, int code);

private:
    Answerer Answer;
    std::vector<const TDialog*> LeftOpen;
    std::vector<DialogRecord> Recorded;
};
