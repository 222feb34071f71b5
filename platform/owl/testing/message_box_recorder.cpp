// The recorder that stands in for the person in front of a message box.
#include "platform/owl/testing/message_box_recorder.h"

#include "platform/owl/message_box_types.h"

int MessageBoxRecorder::Answer(const MessageBoxRecord& box) {
    Recorded.push_back(box);
    return Respond ? Respond(box) : FirstButtonOf(box.Type);
}

int FirstButtonOf(unsigned type) {
    switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDRETRY;
    default:
        return IDOK;
    }
}
