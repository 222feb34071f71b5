// The two file types Save As offers: the Windows-1252 file with CR LF, first and the default,
// and the same lines in UTF-8 with this system's line ends. The choice is kept between runs.
#pragma once

#include "core/quest_list.h"

#include <string>

// The Save As filter, one entry for each type, in the order of their filter indexes.
inline constexpr const char* kExportFilter =
    "Text Files (*.txt)|*.txt|Text Files, UTF-8 (*.txt)|*.txt|";

// The filter index to start the dialog with: 0 (the first type) unless UTF-8 was chosen last.
int SavedExportFilterIndex();
// Keeps the type of the filter index chosen; a settings file that cannot be written only
// loses the choice.
void SaveExportFilterIndex(int filterIndex);

// The file's bytes for the type of the filter index (from 1; 0 as 1).
std::string ExportBytes(int filterIndex, const QuestList& lines);
