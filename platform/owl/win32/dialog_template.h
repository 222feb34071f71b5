// A dialog template of the program's resources as the dialog manager reads it from memory.
#pragma once

#include <cstdint>
#include <vector>

struct TDialogTemplate;

// The DLGTEMPLATE with its items, DWORD-aligned, for CreateDialogIndirectParamW. The dialog
// is made hidden, whatever the template says, so that it shows when its modal run begins.
std::vector<std::uint32_t> InMemoryTemplate(const TDialogTemplate& dialogTemplate);
