// Test seam: what a person does to a shown Save As dialog, sent as the window system would
// send it, and what the dialog shows.
#pragma once

#include <string>
#include <vector>

class TFileSaveDialog;

// What a person does: type into the name field (a name, or a path, as the file system spells
// it), go to a folder, choose a file type by the name it shows (cp1252), press Save, press
// Cancel, close it by its close box.
void TypeFileName(TFileSaveDialog& dialog, const std::string& name);
void ChooseFileType(TFileSaveDialog& dialog, const std::string& shownName);
void GoToFolder(TFileSaveDialog& dialog, const std::string& folder);
void PressSave(TFileSaveDialog& dialog);
void PressCancel(TFileSaveDialog& dialog);
void ClickCloseBox(TFileSaveDialog& dialog);

// What it shows.
bool IsShown(const TFileSaveDialog& dialog);
std::string ShownFileName(const TFileSaveDialog& dialog);
std::string ShownDirectory(const TFileSaveDialog& dialog);
std::vector<std::string> ShownFilters(const TFileSaveDialog& dialog);  // cp1252
std::string SelectedFilter(const TFileSaveDialog& dialog);             // cp1252
std::string DefaultSuffix(const TFileSaveDialog& dialog);              // cp1252
