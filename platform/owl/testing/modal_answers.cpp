// The tests' modal hook: each box or dialog goes to the active responder of its kind, if any.
#include "platform/owl/dialog.h"
#include "platform/owl/file_save_dialog.h"
#include "platform/owl/modal_hook.h"
#include "platform/owl/testing/active_stack.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/testing/folder_dialog_recorder.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "platform/owl/testing/save_dialog_responder.h"

namespace {

// Routes message boxes, dialogs and folder choosers to the active test responder of the matching
// kind. Boxes and choosers are answered directly through the call, while dialogs are reported
// twice, once when shown and once when ended. The active responder is looked up anew on each call,
// and without one the hook declines or does nothing.
class ModalAnswers final : public TModalHook {
public:
    std::optional<int> MessageBox(const TWindow* owner, std::string_view text,
                                  std::string_view caption, unsigned type) override {
        MessageBoxRecorder* recorder = MessageBoxRecorder::Active();
        if (!recorder)
            return std::nullopt;
        // The views are copied into strings, so the record can outlive the caller's text.
        return recorder->Answer({owner, std::string(text), std::string(caption), type});
    }

    void Shown(TWindow& dialog) override {
        // Both dialog classes arrive as TWindow, so the dynamic type picks the responder; other
        // windows are ignored.
        if (auto* templated = dynamic_cast<TDialog*>(&dialog)) {
            if (DialogResponder* responder = DialogResponder::Active())
                responder->Respond(*templated);
        } else if (auto* saveAs = dynamic_cast<TFileSaveDialog*>(&dialog)) {
            if (SaveDialogResponder* responder = SaveDialogResponder::Active())
                responder->Respond(*saveAs);
        }
    }

    void Ended(const TWindow& dialog, int code) override {
        if (const auto* templated = dynamic_cast<const TDialog*>(&dialog)) {
            if (DialogResponder* responder = DialogResponder::Active())
                responder->Ended(*templated, code);
        } else if (const auto* saveAs = dynamic_cast<const TFileSaveDialog*>(&dialog)) {
            if (SaveDialogResponder* responder = SaveDialogResponder::Active())
                responder->Ended(*saveAs, code);
        }
    }

    bool ChooseFolder(const TWindow* parent, std::string_view title, const std::string& startFolder,
                      std::optional<std::string>& chosen) override {
        FolderDialogRecorder* recorder = FolderDialogRecorder::Active();
        if (!recorder)
            return false;
        // A cancelled chooser leaves this empty, yet the call still returns true, which means
        // answered rather than folder picked.
        chosen = recorder->Answer({parent, std::string(title), startFolder});
        return true;
    }
};

}  // namespace

void InstallModalAnswers() {
    // Each new responder calls this, but they share one static hook, so later calls only set the
    // same pointer again.
    static ModalAnswers answers;
    SetModalHookForTests(&answers);
}
