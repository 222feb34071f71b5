// The folder-chooser recorder, answering through the tests' modal answers while it is active.
#include "platform/owl/testing/folder_dialog_recorder.h"

FolderDialogRecorder::FolderDialogRecorder(Answerer answerer) : Respond(std::move(answerer)) {}

std::optional<std::string> FolderDialogRecorder::Answer(const FolderDialogRecord& dialog) {
    Recorded.push_back(dialog);
    return Respond ? Respond(dialog) : std::nullopt;
}
