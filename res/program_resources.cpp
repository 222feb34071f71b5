// The program's resource script as the window framework's tables, with the embedded images.
#include "res/program_resources.h"

#include "res/script_tables.h"

#include <QtGlobal>

// The images live in this library's archive, so nothing pulls them into the program unless
// they are registered from here. Outside any namespace, as the registration asks.
static TResourceScript ScriptWithImages() {
    Q_INIT_RESOURCE(images);
    return {
        .Menus = ScriptMenus(),
        .Strings = ScriptStrings(),
        .Dialogs = ScriptDialogs(),
        .Bitmaps = ScriptBitmaps(),
        .Icons = ScriptIcons(),
    };
}

const TResourceScript& ProgramResources() {
    static const TResourceScript script = ScriptWithImages();
    return script;
}

TModule& ProgramModule() {
    static TModule module(ProgramResources());
    return module;
}
