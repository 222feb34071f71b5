// Test seam: the one point where a test stands in for the person in front of a message box or
// a modal dialog. The program never sets it; the tests' library zarvik_owl_testing does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TWindow;

class TModalHook {
public:
    // The code of the button that answers the box (its text and caption in UTF-8); nullopt:
    // the box is shown.
    virtual std::optional<int> MessageBox(const TWindow* owner, std::string_view text,
                                          std::string_view caption, unsigned type) = 0;
    // A dialog (TDialog, TFileSaveDialog) is shown and its modal run has begun.
    virtual void Shown(TWindow& dialog) = 0;
    // It has ended with the code.
    virtual void Ended(const TWindow& dialog, int code) = 0;
    // The folder chooser: true when the hook answers it, with the folder chosen (as the file
    // system spells it) or nullopt for Cancel; false: the chooser is shown.
    virtual bool ChooseFolder(const TWindow* parent, std::string_view title,
                              const std::string& startFolder,
                              std::optional<std::string>& chosen) = 0;

protected:
    ~TModalHook() = default;
};

// Null: none.
void SetModalHookForTests(TModalHook* hook);
TModalHook* ModalHookForTests();
