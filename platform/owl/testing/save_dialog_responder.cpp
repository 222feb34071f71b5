// The responder that stands in for the person in front of the Save As dialog.
#include "platform/owl/testing/save_dialog_responder.h"

#include "platform/owl/file_save_dialog.h"
#include "platform/owl/testing/save_dialog_actions.h"

#include <algorithm>

// Answers a shown Save As dialog and records the outcome in two steps. Respond reads the name and
// folder before the answer acts, so they are what the dialog first offered, then parks the record
// under the dialog's address. Ended finds it there, adds the result and moves it to the finished
// records.
void SaveDialogResponder::Respond(TFileSaveDialog& dialog) {
    SaveDialogRecord record{dialog.GetParent(),
                            dialog.GetCaption(),
                            ShownFileName(dialog),
                            ShownDirectory(dialog),
                            0,
                            false};
    if (Answer)
        Answer(dialog);
    else
        PressCancel(dialog);
    record.LeftOpen = IsShown(dialog);
    if (record.LeftOpen)
        ClickCloseBox(dialog);
    Answered.emplace_back(&dialog, record);
}

void SaveDialogResponder::Ended(const TFileSaveDialog& dialog, int result) {
    const auto answered =
        std::ranges::find_if(Answered, [&](const auto& entry) { return entry.first == &dialog; });
    SaveDialogRecord record =
        answered != Answered.end()
            ? answered->second
            : SaveDialogRecord{dialog.GetParent(), dialog.GetCaption(), {}, {}, 0, false};
    // Addresses can be reused, so a later dialog must not find this entry.
    if (answered != Answered.end())
        Answered.erase(answered);
    record.Result = result;
    Recorded.push_back(record);
}
