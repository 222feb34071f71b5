// Test seam: while a responder exists, every modal dialog is answered by it instead of a
// person. It is called once the dialog is shown and its modal run has begun, acts on it with
// the actions of testing/dialog_actions.h, and every dialog is recorded with its end code.
// A dialog that the answer leaves open is recorded as such and then cancelled.
#pragma once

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

class DialogResponder {
public:
    using Answerer = std::function<void(TDialog& dialog)>;

    // Without an answerer every dialog is closed by its close box.
    explicit DialogResponder(Answerer answerer = {});
    ~DialogResponder();
    DialogResponder(const DialogResponder&) = delete;
    DialogResponder& operator=(const DialogResponder&) = delete;

    static DialogResponder* Active();

    const std::vector<DialogRecord>& Dialogs() const { return Recorded; }

    // For TDialog::Execute: the dialog is shown, and it has ended with the code.
    void Respond(TDialog& dialog);
    void Ended(const TDialog& dialog, int code);

private:
    DialogResponder* Previous;
    Answerer Answer;
    std::vector<const TDialog*> LeftOpen;
    std::vector<DialogRecord> Recorded;
};
