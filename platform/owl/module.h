// A module: the resources a program carries, found by their identifiers.
//
// Use: the program's resource script (res/program_resources.h, ProgramModule()) is handed to
// its TApplication, and everything made by resource id finds it there:
//     ZarvikApp app(nullptr, &ProgramModule());
//     const TMenuResource* menu = module.FindMenu("COMMANDS");
//     std::string hint = module.LoadString(203);        // "" when there is none
//     const TDialogTemplate* about = module.FindDialog(211);
// Bitmaps and icons are loaded by the backend from the paths the module gives.
#pragma once

#include "platform/owl/res_id.h"
#include "platform/owl/resource_script.h"

#include <string>

class TModule {
public:
    // The script must outlive the module.
    explicit TModule(const TResourceScript& script) : Script(script) {}

    const TMenuResource* FindMenu(TResId id) const;  // null when there is none
    const TDialogTemplate* FindDialog(TResId id) const;
    // The string-table entry; empty when the table has none of that id.
    std::string LoadString(unsigned id) const;
    // The embedded file of a bitmap or icon; null when there is none.
    const char* BitmapPath(TResId id) const;
    const char* IconPath(TResId id) const;

private:
    const TResourceScript& Script;
};
