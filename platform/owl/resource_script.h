// The shapes of a program's resources, as a resource script describes them: menus, the string
// table, dialog templates and the images. A program writes its script as constant tables of
// these (see res/), and a TModule looks them up.
#pragma once

#include "platform/owl/res_id.h"

#include <cstdint>
#include <vector>

// One item of a popup menu; a separator has id 0 and no text.
struct TMenuItemResource {
    unsigned Id = 0;
    const char* Text = nullptr;  // cp1252, "&" before the mnemonic letter

    bool IsSeparator() const { return Text == nullptr; }
};

struct TPopupResource {
    const char* Text = nullptr;
    std::vector<TMenuItemResource> Items;
};

// A menu bar of popups, in the order they stand on the bar.
struct TMenuResource {
    TResId Id = 0u;
    std::vector<TPopupResource> Popups;
};

struct TStringResource {
    unsigned Id = 0;
    const char* Text = nullptr;  // cp1252
};

// Window classes of the controls a dialog template can hold.
enum class TControlClass { Button, Static, ListBox };

// One control of a dialog template. Position and size are in dialog units.
struct TDialogItem {
    TControlClass Class = TControlClass::Static;
    int Id = -1;                 // -1: a control the program never addresses
    const char* Text = nullptr;  // cp1252; for a picture the name of its bitmap resource
    int X = 0, Y = 0, W = 0, H = 0;
    std::uint32_t Style = 0;  // WS_* with the class's BS_*, SS_* or LBS_* bits
};

// A dialog template: the dialog's frame and its controls in tab order. Position and size are
// in dialog units of the template's font.
struct TDialogTemplate {
    TResId Id = 0u;
    const char* Caption = nullptr;
    int X = 0, Y = 0, W = 0, H = 0;
    std::uint32_t Style = 0;  // WS_* and DS_* bits
    const char* FontName = nullptr;
    int FontPoints = 0;
    std::vector<TDialogItem> Items;
};

// A bitmap or icon: the path under which the backend finds it (for Qt, a file in the program's
// embedded resources; for Win32, the program's own resource, "#201" or by name).
struct TImageResource {
    TResId Id = 0u;
    const char* Path = nullptr;
};

struct TResourceScript {
    std::vector<TMenuResource> Menus;
    std::vector<TStringResource> Strings;
    std::vector<TDialogTemplate> Dialogs;
    std::vector<TImageResource> Bitmaps;
    std::vector<TImageResource> Icons;
};
