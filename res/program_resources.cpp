// The program's resource script as the window framework's tables.
#include "res/program_resources.h"

#include "res/script_tables.h"

// Builds the resource tables once, on the first call, and keeps them until the program ends; the
// module is made over those same tables.
const TResourceScript& ProgramResources() {
    static const TResourceScript script = {
        .Menus = ScriptMenus(),
        .Strings = ScriptStrings(),
        .Dialogs = ScriptDialogs(),
        .Bitmaps = ScriptBitmaps(),
        .Icons = ScriptIcons(),
    };
    return script;
}

TModule& ProgramModule() {
    static TModule module(ProgramResources());
    return module;
}
