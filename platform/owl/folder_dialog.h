// The system's folder chooser, for the user to point the program at a folder.
#pragma once

#include <string>

class TWindow;

class TFolderDialog {
public:
    // The title is cp1252; the chooser opens showing the start folder (a host path).
    TFolderDialog(TWindow* parent, std::string title, std::string startFolder);

    // Modal. IDOK with the chosen folder in GetFolder(), as the file system spells it;
    // IDCANCEL when the user cancelled.
    int Execute();
    const std::string& GetFolder() const { return Folder; }

private:
    TWindow* Parent;
    std::string Title;
    std::string StartFolder;
    std::string Folder;
};
