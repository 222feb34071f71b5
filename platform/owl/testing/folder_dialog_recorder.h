// Test seam: while a recorder exists, folder choosers are not shown but recorded (parent,
// title, start folder) and answered by the recorder with a folder, or as cancelled.
#pragma once

#include "platform/owl/testing/active_stack.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TWindow;

struct FolderDialogRecord {
    const TWindow* Parent = nullptr;
    std::string Title;        // cp1252
    std::string StartFolder;  // as the file system spells it
};

class FolderDialogRecorder : public ActiveStack<FolderDialogRecorder> {
public:
    using Answerer = std::function<std::optional<std::string>(const FolderDialogRecord&)>;

    // Without an answerer every chooser is cancelled.
    explicit FolderDialogRecorder(Answerer answerer = {});

    const std::vector<FolderDialogRecord>& Dialogs() const { return Recorded; }
    std::optional<std::string> Answer(const FolderDialogRecord& dialog);

private:
    Answerer Respond;
    std::vector<FolderDialogRecord> Recorded;
};
