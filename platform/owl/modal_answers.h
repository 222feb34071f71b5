// Who answers the program's message boxes, dialogs and folder choosers. The framework's library
// holds the person's side (person/), where the system shows them and the person in front of it
// answers; every program takes it unless it links the tests' side, zarvik_owl_testing: objects
// of its own, which come before any library in the link, whose responders stand in for that
// person. What a test sets up is not in the program at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TWindow;

namespace owl {

// The code of the button that answers the box, its text and caption in UTF-8, owned by the
// owner's window (none: null).
int AnswerMessageBox(const TWindow* owner, std::string_view text, std::string_view caption,
                     unsigned type);

// The folder chosen in the chooser, as the file system spells it; nullopt for Cancel. The
// title is cp1252.
std::optional<std::string> AnswerFolderChooser(const TWindow* parent, std::string_view title,
                                               const std::string& startFolder);

// A dialog (TDialog, TFileSaveDialog) is shown and its modal run has begun; the person acts on
// it from there.
void DialogShown(TWindow& dialog);
// It has ended with the code.
void DialogEnded(const TWindow& dialog, int code);

}  // namespace owl
