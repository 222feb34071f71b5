// The two file types Save As offers: the Windows-1252 file with CR LF, and the same lines in
// UTF-8 with this system's line ends. This system's own text comes first and is the default:
// UTF-8 on Linux, Windows-1252 on Windows. The choice is kept between runs.
#pragma once

#include "core/quest_list.h"

#include <string>

// The Save As filter, one entry for each type, in the order of their filter indexes.
std::string ExportFilter();

// The filter index (from 1) to start the dialog with: the type chosen last, else the first.
int SavedExportFilterIndex();
// Keeps the type of the filter index chosen; a settings file that cannot be written only
// loses the choice.
void SaveExportFilterIndex(int filterIndex);

// The file's bytes for the type of the filter index (from 1; 0 as 1).
std::string ExportBytes(int filterIndex, const core::QuestList& lines);
