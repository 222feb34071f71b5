// Dialog templates 211 and 212, control by control in tab order, in dialog units of their
// 8-point "MS Sans Serif".
#include "res/dialogs.h"

#include "platform/owl/control_styles.h"
#include "platform/owl/window_styles.h"
#include "res/resource_ids.h"

namespace {

constexpr const char* kDialogFont = "MS Sans Serif";
constexpr int kDialogPoints = 8;
constexpr int kUnaddressed = -1;

constexpr std::uint32_t kModalStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | DS_SETFONT;

TDialogTemplate AboutDialog() {
    using enum TControlClass;
    return {
        .Id = IDD_ABOUT,
        .Caption = "About Zarvik",
        .X = 37,
        .Y = 27,
        .W = 167,
        .H = 175,
        .Style = kModalStyle,
        .FontName = kDialogFont,
        .FontPoints = kDialogPoints,
        .Items =
            {
                {Button, 1, "Ok", 59, 155, 50, 14,
                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON | BS_BOTTOM},
                {Static, kUnaddressed, "A Darklands Quest Lister", 11, 90, 150, 10,
                 WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER},
                {Static, kUnaddressed, "IDB_BITMAP1", 21, 4, 127, 73,
                 WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE | SS_REALSIZEIMAGE | SS_SUNKEN},
                {Static, kUnaddressed, "Zarvik V1.0", 9, 82, 150, 8,
                 WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER},
            },
    };
}

// Worked from the keyboard alone: the list comes first and is a tab stop, so it has the focus
// when the dialog opens, and OK is the default button that Return presses. Lines wider than
// the list scroll sideways.
TDialogTemplate ChooserDialog() {
    using enum TControlClass;
    constexpr std::uint32_t kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CENTER;
    return {
        .Id = IDD_CHOOSER,
        .Caption = "Open save game",
        .X = 0,
        .Y = 0,
        .W = 259,
        .H = 194,
        .Style = kModalStyle,
        .FontName = kDialogFont,
        .FontPoints = kDialogPoints,
        .Items =
            {
                {ListBox, IDC_SUMMARY_LIST, nullptr, 16, 9, 228, 154,
                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL |
                     LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
                {Button, 1, "OK", 60, 172, 50, 14, kButtonStyle | BS_DEFPUSHBUTTON},
                {Button, 2, "Cancel", 149, 172, 50, 14, kButtonStyle | BS_PUSHBUTTON},
            },
    };
}

}  // namespace

std::vector<TDialogTemplate> ProgramDialogs() {
    return {AboutDialog(), ChooserDialog()};
}
