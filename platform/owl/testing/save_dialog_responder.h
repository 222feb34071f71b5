// Test seam: while a responder exists, every Save As dialog is answered by it instead of a
// person. It is called once the dialog is shown, types and presses with the actions of
// testing/save_dialog_actions.h, and every run is recorded with its result. A dialog the answer
// leaves open is recorded as such and then closed by its close box.
#pragma once

#include "platform/owl/testing/active_stack.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TFileSaveDialog;
class TWindow;

struct SaveDialogRecord {
    const TWindow* Parent = nullptr;
    std::string Title;           // cp1252
    std::string ShownName;       // what the name field held when it was shown
    std::string ShownDirectory;  // the folder it showed then, as the file system spells it
    int Result = 0;
    bool LeftOpen = false;
};

class SaveDialogResponder : public ActiveStack<SaveDialogResponder> {
public:
    using Answerer = std::function<void(TFileSaveDialog& dialog)>;

    // Without an answerer every dialog is cancelled.
    explicit SaveDialogResponder(Answerer answerer = {}) : Answer(std::move(answerer)) {}

    const std::vector<SaveDialogRecord>& Dialogs() const { return Recorded; }

    // From the tests' modal answers: the dialog is shown, and it has ended with the result.
    void Respond(TFileSaveDialog& dialog);
    void Ended(const TFileSaveDialog& dialog, int result);

private:
    Answerer Answer;
    std::vector<std::pair<const TFileSaveDialog*, SaveDialogRecord>> Answered;
    std::vector<SaveDialogRecord> Recorded;
};
