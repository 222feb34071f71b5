// The program's resource script as the window framework reads it: the menu, the hint strings
// and dialogs 211 and 212 with the texts, places and style words the program is described with,
// one number tying each command's menu item, hint and bitmap, and every image at its size.
#include "platform/owl/application.h"
#include "platform/owl/control_styles.h"
#include "platform/owl/messages.h"
#include "platform/owl/qt/image_port.h"
#include "platform/owl/window_styles.h"
#include "res/program_resources.h"
#include "res/resource_ids.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Reads the menu, strings, dialogs and images through ProgramModule and ProgramResources and
// compares them with values written out here. Menu and dialog entries are first copied into small
// value types with a defaulted comparison, so one EXPECT_EQ checks a whole list, its order
// included. The tests on the menu, strings and dialogs run without an application object; those
// that load images use a fixture that holds one. MenuCommands supplies the menu's numbers to the
// checks on hints and on tool-bar bitmaps.
struct Item {
    unsigned id;
    std::string text;  // empty: a separator

    friend bool operator==(const Item&, const Item&) = default;
};

// Leaves a separator's text unread and puts an empty string in its place, so in the lists below
// {0, ""} is a separator whose number is 0.
std::vector<Item> ItemsOf(const TPopupResource& popup) {
    std::vector<Item> items;
    for (const TMenuItemResource& item : popup.Items)
        items.push_back({item.Id, item.IsSeparator() ? "" : item.Text});
    return items;
}

TEST(ProgramResources, CommandsMenuHasFileEditViewAndHelp) {
    const TMenuResource* menu = ProgramModule().FindMenu("COMMANDS");
    // The pointer is used right below, so a missing menu must end the test here.
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Popups.size(), 4u);
    EXPECT_STREQ(menu->Popups[0].Text, "&File");
    // The parentheses around the expected vector keep the preprocessor from splitting the macro's
    // arguments at the commas inside the braces. In a text with a shortcut, the tab parts the
    // label from the key shown beside it.
    EXPECT_EQ(ItemsOf(menu->Popups[0]), (std::vector<Item>{{201, "&Reload\tF5"},
                                                           {202, "&Open...\tCtrl+O"},
                                                           {203, "Save &As...\tCtrl+S"},
                                                           {204, "&Sort Files..."},
                                                           {0, ""},
                                                           {210, "&Game Directory..."},
                                                           {24310, "E&xit\tCtrl+Q"}}));
    EXPECT_STREQ(menu->Popups[1].Text, "&Edit");
    EXPECT_EQ(ItemsOf(menu->Popups[1]), (std::vector<Item>{{206, "&Copy\tCtrl+C"}}));
    EXPECT_STREQ(menu->Popups[2].Text, "&View");
    EXPECT_EQ(ItemsOf(menu->Popups[2]), (std::vector<Item>{{207, "Zoom &In\tCtrl++"},
                                                           {208, "Zoom &Out\tCtrl+-"},
                                                           {209, "&Normal Size\tCtrl+0"},
                                                           {0, ""},
                                                           {217, "&As in the game"},
                                                           {218, "&Due date"},
                                                           {219, "N&earest first"},
                                                           {0, ""},
                                                           {220, "&Changes..."},
                                                           {0, ""},
                                                           {216, "&Map\tCtrl+M"}}));
    EXPECT_STREQ(menu->Popups[3].Text, "&Help");
    EXPECT_EQ(ItemsOf(menu->Popups[3]), (std::vector<Item>{{205, "&About..."}}));
}

// The commands of the menu, separators left out.
std::vector<unsigned> MenuCommands() {
    // Collected in menu order, which for the menu expected above starts 201, 202, 203, 204, 210; a
    // caller that wants to compare regardless of order has to sort.
    std::vector<unsigned> commands;
    for (const TPopupResource& popup : ProgramModule().FindMenu("COMMANDS")->Popups)
        for (const TMenuItemResource& item : popup.Items)
            if (!item.IsSeparator())
                commands.push_back(item.Id);
    return commands;
}

TEST(ProgramResources, StringTableHoldsTheHints) {
    const TModule& module = ProgramModule();
    EXPECT_EQ(module.LoadString(201), "Reload the most recent save game");
    EXPECT_EQ(module.LoadString(202), "Open another save game");
    EXPECT_EQ(module.LoadString(203), "Save the active quest list into a text file");
    EXPECT_EQ(module.LoadString(204), "Sort save games by date");
    EXPECT_EQ(module.LoadString(205), "Open an information dialog box");
    EXPECT_EQ(module.LoadString(206), "Copy the quest list to the clipboard");
    EXPECT_EQ(module.LoadString(207), "Make the quest list larger");
    EXPECT_EQ(module.LoadString(208), "Make the quest list smaller");
    EXPECT_EQ(module.LoadString(209), "Show the quest list at its normal size");
    EXPECT_EQ(module.LoadString(210), "Choose the Darklands folder whose save games are shown");
    EXPECT_EQ(module.LoadString(24310), "Quit the application");
    // Covers the whole table, so also the entries not spelled out above, such as those of commands
    // 216 to 220.
    for (const TStringResource& entry : ProgramResources().Strings)
        EXPECT_EQ(std::string(entry.Text).find('\n'), std::string::npos) << entry.Id;
}

// One number ties a command's menu item to its hint, and nothing else is in the string table.
TEST(ProgramResources, EveryHintBelongsToOneCommandOfTheMenu) {
    std::vector<unsigned> hinted;
    for (const TStringResource& entry : ProgramResources().Strings)
        hinted.push_back(entry.Id);
    std::vector<unsigned> commands = MenuCommands();
    // Sorted because the table and the menu may list the commands in different orders. Duplicates
    // stay in, so a second entry for 201 would give 201, 201 against 201, 202 and fail.
    std::sort(hinted.begin(), hinted.end());
    std::sort(commands.begin(), commands.end());
    EXPECT_EQ(hinted, commands);
}

// What the tests compare of a dialog control; place and size are in dialog units, as in the
// template, and style is the complete style word.
struct Control {
    TControlClass kind;
    int id;
    std::string text;
    int x, y, w, h;
    std::uint32_t style;

    friend bool operator==(const Control&, const Control&) = default;
};

// A control's text may be a null pointer in the template; it becomes an empty string, because a
// std::string must not be built from null.
std::vector<Control> ControlsOf(const TDialogTemplate& dialog) {
    std::vector<Control> controls;
    for (const TDialogItem& item : dialog.Items)
        controls.push_back({item.Class, item.Id, item.Text ? item.Text : "", item.X, item.Y, item.W,
                            item.H, item.Style});
    return controls;
}

// GoogleTest finds this overload through the namespace of Control and uses it in failure messages,
// which would otherwise show the bytes of the object. The style comes last, in hexadecimal like
// the expected values.
void PrintTo(const Control& c, std::ostream* os) {
    *os << "{" << static_cast<int>(c.kind) << ", " << c.id << ", \"" << c.text << "\", " << c.x
        << ", " << c.y << ", " << c.w << ", " << c.h << ", 0x" << std::hex << c.style << "}";
}

TEST(ProgramResources, AboutDialogTemplate) {
    const TDialogTemplate* about = ProgramModule().FindDialog(211u);
    ASSERT_NE(about, nullptr);
    EXPECT_STREQ(about->Caption, "About Zarvik");
    EXPECT_EQ((std::vector<int>{about->X, about->Y, about->W, about->H}),
              (std::vector<int>{37, 27, 167, 175}));
    EXPECT_EQ(about->Style, owl::WsPopup | owl::WsVisible | owl::WsCaption | owl::WsSysMenu |
                                owl::DsModalFrame | owl::Ds3dLook | owl::DsSetFont);
    EXPECT_STREQ(about->FontName, "MS Sans Serif");
    EXPECT_EQ(about->FontPoints, 8);
    using enum TControlClass;
    // The three static controls share the number -1, so it is their place in the list that tells
    // them apart. The text of the picture control is the name under which the image tests load the
    // bitmap.
    EXPECT_EQ(ControlsOf(*about),
              (std::vector<Control>{
                  {Button, 1, "Ok", 59, 155, 50, 14, 0x50010801},
                  {Static, -1, "A Darklands Quest Lister", 11, 90, 150, 10, 0x50020001},
                  {Static, -1, "IDB_BITMAP1", 21, 4, 127, 73, 0x50001A0E},
                  {Static, -1, "Zarvik V1.0", 9, 82, 150, 8, 0x50020001},
              }));
}

TEST(ProgramResources, ChooserDialogTemplate) {
    const TDialogTemplate* chooser = ProgramModule().FindDialog(212u);
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->Caption, "Open save game");
    EXPECT_EQ((std::vector<int>{chooser->X, chooser->Y, chooser->W, chooser->H}),
              (std::vector<int>{0, 0, 259, 194}));
    EXPECT_EQ(chooser->Style, 0x90C800C4u);
    EXPECT_STREQ(chooser->FontName, "MS Sans Serif");
    EXPECT_EQ(chooser->FontPoints, 8);
    using enum TControlClass;
    // Numbers 1 and 2 are the standard Windows ids for OK and Cancel.
    EXPECT_EQ(ControlsOf(*chooser), (std::vector<Control>{
                                        {ListBox, 213, "", 16, 9, 228, 154, 0x50B10101},
                                        {Button, 1, "OK", 60, 172, 50, 14, 0x50010301},
                                        {Button, 2, "Cancel", 149, 172, 50, 14, 0x50010300},
                                    }));
}

class ProgramImages : public testing::Test {
protected:
    TApplication app;  // images need the window system
};

// The five tool-bar buttons' bitmaps carry the numbers of their commands in the menu.
TEST_F(ProgramImages, ToolBarBitmapsAndAboutPictureAtTheirSizes) {
    const std::vector<unsigned> commands = MenuCommands();
    for (const unsigned id : {CM_RELOAD, CM_OPEN, CM_SAVEAS, CM_SORT, CM_ABOUT}) {
        EXPECT_NE(std::find(commands.begin(), commands.end(), id), commands.end()) << id;
        EXPECT_EQ(LoadPixmap(ProgramModule().BitmapPath(id)).size(), QSize(20, 20)) << id;
    }
    EXPECT_EQ(LoadPixmap(ProgramModule().BitmapPath("IDB_BITMAP1")).size(), QSize(200, 125));
    // Five buttons and the about picture. A command without a button, such as Copy, has no bitmap,
    // and looking one up yields a null pixmap.
    EXPECT_EQ(ProgramResources().Bitmaps.size(), 6u);
    EXPECT_TRUE(LoadPixmap(ProgramModule().BitmapPath(CM_COPY)).isNull());
}

TEST_F(ProgramImages, IconsHoldOneImageEach) {
    EXPECT_EQ(LoadIcon(ProgramModule().IconPath(214u)).availableSizes(),
              QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(LoadIcon(ProgramModule().IconPath(215u)).availableSizes(),
              QList<QSize>{QSize(16, 16)});
    // 216 is a menu command but no icon, so the lookup must come back empty and not with a
    // neighbour's icon.
    EXPECT_TRUE(LoadIcon(ProgramModule().IconPath(216u)).isNull());
}

// The images as stored: 16 colours for the buttons, a full palette for the picture.
TEST_F(ProgramImages, BitmapFilesKeepTheirColourDepth) {
    for (const unsigned id : {CM_RELOAD, CM_OPEN, CM_SAVEAS, CM_SORT, CM_ABOUT}) {
        // Read as a QImage, since a QPixmap is converted to the screen's format and loses the
        // colour table.
        const QImage image(ProgramModule().BitmapPath(id));
        EXPECT_LE(image.colorCount(), 16) << id;
        // An image without a colour table reports 0 colours, which the upper limit alone would
        // accept.
        EXPECT_GT(image.colorCount(), 0) << id;
    }
    const QImage picture(ProgramModule().BitmapPath("IDB_BITMAP1"));
    EXPECT_EQ(picture.colorCount(), 256);
}

}  // namespace
