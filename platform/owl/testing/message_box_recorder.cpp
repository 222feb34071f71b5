// The recorder that stands in for the person in front of a message box.
#include "platform/owl/testing/message_box_recorder.h"

#include "platform/owl/message_box_types.h"

int MessageBoxRecorder::Answer(const MessageBoxRecord& box) {
    Recorded.push_back(box);
    return Respond ? Respond(box) : FirstButtonOf(box.Type);
}

int FirstButtonOf(unsigned type) {
    switch (type & owl::MbTypeMask) {
    case owl::MbAbortRetryIgnore:
        return owl::IdAbort;
    case owl::MbYesNoCancel:
    case owl::MbYesNo:
        return owl::IdYes;
    case owl::MbRetryCancel:
        return owl::IdRetry;
    default:
        return owl::IdOk;
    }
}
