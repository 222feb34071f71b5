// The person's side, which the program takes: the system shows every box and dialog, and the
// person answers them. This file holds nothing else, so that a program that links the tests'
// side takes none of it.
#include "platform/owl/modal_answers.h"

#include "platform/owl/backend/folder_chooser.h"
#include "platform/owl/backend/toolkit.h"
#include "platform/owl/window.h"

namespace owl {

int AnswerMessageBox(const TWindow* owner, std::string_view text, std::string_view caption,
                     unsigned type) {
    return ShowMessageBox(owner && owner->IsWindow() ? owner->GetPort() : nullptr, text, caption,
                          type);
}

std::optional<std::string> AnswerFolderChooser(const TWindow* parent, std::string_view title,
                                               const std::string& startFolder) {
    return ChooseFolder(parent ? parent->GetPort() : nullptr, title, startFolder);
}

void DialogShown(TWindow&) {}

void DialogEnded(const TWindow&, int) {}

}  // namespace owl
