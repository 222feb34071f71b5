// Test seam: while a responder exists, every Save As dialog is answered by it instead of a
// person. It is called once the dialog is shown, types and presses with the actions below,
// and every run is recorded with its result. A dialog the answer leaves open is recorded as
// such and then cancelled.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TFileSaveDialog;
class TWindow;

struct SaveDialogRecord {
    const TWindow* Parent = nullptr;
    std::string Title;           // cp1252
    std::string ShownName;       // what the name field held when it was shown
    std::string ShownDirectory;  // the folder it showed then, as the file system spells it
    int Result = 0;
    bool LeftOpen = false;
};

class SaveDialogResponder {
public:
    using Answerer = std::function<void(TFileSaveDialog& dialog)>;

    // Without an answerer every dialog is cancelled.
    explicit SaveDialogResponder(Answerer answerer = {});
    ~SaveDialogResponder();
    SaveDialogResponder(const SaveDialogResponder&) = delete;
    SaveDialogResponder& operator=(const SaveDialogResponder&) = delete;

    static SaveDialogResponder* Active();

    const std::vector<SaveDialogRecord>& Dialogs() const { return Recorded; }

    // For TFileSaveDialog::Execute: the dialog is shown, and it has ended with the result.
    void Respond(TFileSaveDialog& dialog);
    void Ended(const TFileSaveDialog& dialog, int result);

private:
    SaveDialogResponder* Previous;
    Answerer Answer;
    std::vector<std::pair<const TFileSaveDialog*, SaveDialogRecord>> Answered;
    std::vector<SaveDialogRecord> Recorded;
};

// What a person does: type into the name field (a name, or a path, as the file system spells
// it), go to a folder, choose a file type by the name it shows (cp1252), press Save, press
// Cancel.
void TypeFileName(TFileSaveDialog& dialog, const std::string& name);
void ChooseFileType(TFileSaveDialog& dialog, const std::string& shownName);
void GoToFolder(TFileSaveDialog& dialog, const std::string& folder);
void PressSave(TFileSaveDialog& dialog);
void PressCancel(TFileSaveDialog& dialog);

// What it shows.
bool IsShown(const TFileSaveDialog& dialog);
std::string ShownFileName(const TFileSaveDialog& dialog);
std::string ShownDirectory(const TFileSaveDialog& dialog);
std::vector<std::string> ShownFilters(const TFileSaveDialog& dialog);  // cp1252
std::string SelectedFilter(const TFileSaveDialog& dialog);             // cp1252
std::string DefaultSuffix(const TFileSaveDialog& dialog);              // cp1252
