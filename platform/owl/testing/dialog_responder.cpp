// The responder that stands in for the person in front of a dialog.
#include "platform/owl/testing/dialog_responder.h"

#include "platform/owl/dialog.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/testing/dialog_actions.h"

#include <algorithm>

void DialogResponder::Respond(TDialog& dialog) {
    if (Answer)
        Answer(dialog);
    else
        ClickCloseBox(dialog);
    if (IsShown(dialog)) {
        LeftOpen.push_back(&dialog);
        dialog.CloseWindow(owl::IdCancel);
    }
}

void DialogResponder::Ended(const TDialog& dialog, int code) {
    const bool leftOpen = std::erase(LeftOpen, &dialog) > 0;
    Recorded.push_back({dialog.GetParent(), dialog.GetCaption(), code, leftOpen});
}
