// The program's resource script: menu, string table, dialogs and the embedded images.
#include "res/program_resources.h"

#include "platform/owl/messages.h"
#include "res/dialogs.h"
#include "res/resource_ids.h"

#include <QtGlobal>

namespace {

TMenuResource CommandsMenu() {
    return {
        .Id = "COMMANDS",
        .Popups =
            {
                {"&File",
                 {{CM_RELOAD, "&Reload\tF5"},
                  {CM_OPEN, "&Open...\tCtrl+O"},
                  {CM_SAVEAS, "Save &As...\tCtrl+S"},
                  {CM_SORT, "&Sort Files..."},
                  {},
                  {CM_GAMEDIR, "&Game Directory..."},
                  {CM_EXIT, "E&xit\tCtrl+Q"}}},
                {"&Edit", {{CM_COPY, "&Copy\tCtrl+C"}}},
                {"&View",
                 {{CM_ZOOMIN, "Zoom &In\tCtrl++"},
                  {CM_ZOOMOUT, "Zoom &Out\tCtrl+-"},
                  {CM_ZOOMRESET, "&Normal Size\tCtrl+0"}}},
                {"&Help", {{CM_ABOUT, "&About..."}}},
            },
    };
}

// The hints of the commands; none holds a line feed.
std::vector<TStringResource> StringTable() {
    return {
        {CM_RELOAD, "Reload the most recent save game"},
        {CM_OPEN, "Open another save game"},
        {CM_SAVEAS, "Save the active quest list into a text file"},
        {CM_SORT, "Sort save games by date"},
        {CM_ABOUT, "Open an information dialog box"},
        {CM_COPY, "Copy the quest list to the clipboard"},
        {CM_ZOOMIN, "Make the quest list larger"},
        {CM_ZOOMOUT, "Make the quest list smaller"},
        {CM_ZOOMRESET, "Show the quest list at its normal size"},
        {CM_GAMEDIR, "Choose the Darklands folder whose save games are shown"},
        {CM_EXIT, "Quit the application"},
    };
}

// Paths under the prefix of images.qrc.
std::vector<TImageResource> Bitmaps() {
    return {
        {CM_RELOAD, ":/zarvik/201.bmp"}, {CM_OPEN, ":/zarvik/202.bmp"},
        {CM_SAVEAS, ":/zarvik/203.bmp"}, {CM_SORT, ":/zarvik/204.bmp"},
        {CM_ABOUT, ":/zarvik/205.bmp"},  {"IDB_BITMAP1", ":/zarvik/IDB_BITMAP1.bmp"},
    };
}

std::vector<TImageResource> Icons() {
    return {
        {IDI_LARGE, ":/zarvik/214.ico"},
        {IDI_SMALL, ":/zarvik/215.ico"},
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
