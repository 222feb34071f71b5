// The program's resource script: menu, string table, dialogs and the embedded images.
#include "res/program_resources.h"

#include "platform/owl/messages.h"
#include "res/dialogs.h"

#include <QtGlobal>

namespace {

TMenuResource CommandsMenu() {
    return {
        .Id = "COMMANDS",
        .Popups =
            {
                {"&File",
                 {{201, "&Reload\tF5"},
                  {202, "&Open...\tCtrl+O"},
                  {203, "Save &As...\tCtrl+S"},
                  {204, "&Sort Files..."},
                  {},
                  {210, "&Game Directory..."},
                  {CM_EXIT, "E&xit\tCtrl+Q"}}},
                {"&Edit", {{206, "&Copy\tCtrl+C"}}},
                {"&View",
                 {{207, "Zoom &In\tCtrl++"},
                  {208, "Zoom &Out\tCtrl+-"},
                  {209, "&Normal Size\tCtrl+0"}}},
                {"&Help", {{205, "&About..."}}},
            },
    };
}

// The hints of the commands; none holds a line feed.
std::vector<TStringResource> StringTable() {
    return {
        {201, "Reload the most recent save game"},
        {202, "Open another save game"},
        {203, "Save the active quest list into a text file"},
        {204, "Sort save games by date"},
        {205, "Open an information dialog box"},
        {206, "Copy the quest list to the clipboard"},
        {207, "Make the quest list larger"},
        {208, "Make the quest list smaller"},
        {209, "Show the quest list at its normal size"},
        {210, "Choose the Darklands folder whose save games are shown"},
        {CM_EXIT, "Quit the application"},
    };
}

// Paths under the prefix of images.qrc.
std::vector<TImageResource> Bitmaps() {
    return {
        {201u, ":/zarvik/201.bmp"}, {202u, ":/zarvik/202.bmp"},
        {203u, ":/zarvik/203.bmp"}, {204u, ":/zarvik/204.bmp"},
        {205u, ":/zarvik/205.bmp"}, {"IDB_BITMAP1", ":/zarvik/IDB_BITMAP1.bmp"},
    };
}

std::vector<TImageResource> Icons() {
    return {
        {214u, ":/zarvik/214.ico"},
        {215u, ":/zarvik/215.ico"},
    };
}

}  // namespace

// The images live in this library's archive, so nothing pulls them into the program unless
// they are registered from here. Outside any namespace, as the registration asks.
static TResourceScript ScriptWithImages() {
    Q_INIT_RESOURCE(images);
    return {
        .Menus = {CommandsMenu()},
        .Strings = StringTable(),
        .Dialogs = ProgramDialogs(),
        .Bitmaps = Bitmaps(),
        .Icons = Icons(),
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
