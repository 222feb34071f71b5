// The tests' side: each box or dialog goes to the active responder of its kind; with none, the
// system shows it, as it does in the program.
#include "platform/owl/modal_answers.h"

#include "platform/owl/backend/folder_chooser.h"
#include "platform/owl/backend/toolkit.h"
#include "platform/owl/dialog.h"
#include "platform/owl/file_save_dialog.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/testing/folder_dialog_recorder.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "platform/owl/testing/save_dialog_responder.h"

namespace owl {

// Routes each modal question either to the test object on top of its kind's stack or, for message
// boxes and folder choosers, to the real system call. Those two return their answer directly.
// Dialogs take two steps instead: DialogShown lets the responder act on the open dialog, and
// DialogEnded later hands over the end code for the record.
int AnswerMessageBox(const TWindow* owner, std::string_view text, std::string_view caption,
                     unsigned type) {
    if (MessageBoxRecorder* recorder = MessageBoxRecorder::Active())
        return recorder->Answer({owner, std::string(text), std::string(caption), type});
    // An owner whose window is not made yet counts as no owner.
    return ShowMessageBox(owner && owner->IsWindow() ? owner->GetPort() : nullptr, text, caption,
                          type);
}

std::optional<std::string> AnswerFolderChooser(const TWindow* parent, std::string_view title,
                                               const std::string& startFolder) {
    if (FolderDialogRecorder* recorder = FolderDialogRecorder::Active())
        return recorder->Answer({parent, std::string(title), startFolder});
    return ChooseFolder(parent ? parent->GetPort() : nullptr, title, startFolder);
}

void DialogShown(TWindow& dialog) {
    // The kind of dialog is found by its run-time type; a window of neither kind, or one without
    // an active responder, is left untouched and stays open.
    if (auto* templated = dynamic_cast<TDialog*>(&dialog)) {
        if (DialogResponder* responder = DialogResponder::Active())
            responder->Respond(*templated);
    } else if (auto* saveAs = dynamic_cast<TFileSaveDialog*>(&dialog)) {
        if (SaveDialogResponder* responder = SaveDialogResponder::Active())
            responder->Respond(*saveAs);
    }
}

void DialogEnded(const TWindow& dialog, int code) {
    if (const auto* templated = dynamic_cast<const TDialog*>(&dialog)) {
        // The active responder is looked up afresh, so one made after the dialog was shown and
        // still alive now gets this call in place of the one that answered.
        if (DialogResponder* responder = DialogResponder::Active())
            responder->Ended(*templated, code);
    } else if (const auto* saveAs = dynamic_cast<const TFileSaveDialog*>(&dialog)) {
        if (SaveDialogResponder* responder = SaveDialogResponder::Active())
            responder->Ended(*saveAs, code);
    }
}

}  // namespace owl
