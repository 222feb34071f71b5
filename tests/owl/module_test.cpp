// Finding resources in a module: numbers and names, names in either case, missing ones.
#include "platform/owl/module.h"

#include <gtest/gtest.h>

namespace {

// Looks up menus, strings, dialogs, bitmaps and icons in a TModule made from one small script, and
// checks how TResId compares identifiers. The script is a static built on the first call and
// returned by reference, so it outlives the modules made from it. Number 10 is both a string and a
// bitmap but no menu or icon, which shows that each kind is searched on its own.
const TResourceScript& Script() {
    static const TResourceScript script{
        .Menus = {{"MAIN", {{"&File", {{10, "&Go"}}}}}, {7u, {}}},
        .Strings = {{10, "Go somewhere"}, {11, ""}},
        .Dialogs = {{.Id = 300u, .Caption = "Three hundred", .Items = {}},
                    {.Id = "NAMED", .Caption = "Named", .Items = {}}},
        .Bitmaps = {{10u, ":/a/10.bmp"}, {"PICTURE", ":/a/picture.bmp"}},
        .Icons = {{20u, ":/a/20.ico"}},
    };
    return script;
}

TEST(ResId, NumbersAndNamesNeverMatchEachOther) {
    EXPECT_EQ(TResId(7u), TResId(7u));
    EXPECT_NE(TResId(7u), TResId(8u));
    // Names are compared without regard to case.
    EXPECT_EQ(TResId("Commands"), TResId("COMMANDS"));
    EXPECT_NE(TResId("COMMAND"), TResId("COMMANDS"));
    // Digits given as text make a name, not a number.
    EXPECT_NE(TResId("7"), TResId(7u));
    EXPECT_TRUE(TResId(0u).IsNumber());
    EXPECT_FALSE(TResId("X").IsNumber());
}

TEST(Module, FindsEachKindByItsIdentifier) {
    const TModule module(Script());
    ASSERT_NE(module.FindMenu("main"), nullptr);
    // The first item of the first popup is "&Go", whose command is 10.
    EXPECT_EQ(module.FindMenu("MAIN")->Popups.at(0).Items.at(0).Id, 10u);
    EXPECT_NE(module.FindMenu(7u), nullptr);
    EXPECT_EQ(module.FindDialog(300u)->Caption, std::string("Three hundred"));
    EXPECT_EQ(module.FindDialog("named")->Caption, std::string("Named"));
    EXPECT_EQ(module.LoadString(10), "Go somewhere");
    EXPECT_EQ(module.BitmapPath("Picture"), std::string(":/a/picture.bmp"));
    EXPECT_EQ(module.BitmapPath(10u), std::string(":/a/10.bmp"));
    EXPECT_EQ(module.IconPath(20u), std::string(":/a/20.ico"));
}

TEST(Module, MissingResourcesAreNullOrEmpty) {
    const TModule module(Script());
    EXPECT_EQ(module.FindMenu("OTHER"), nullptr);
    EXPECT_EQ(module.FindMenu(10u), nullptr);
    EXPECT_EQ(module.FindDialog(301u), nullptr);
    EXPECT_EQ(module.FindDialog("300"), nullptr);
    EXPECT_EQ(module.LoadString(12), "");
    // String 11 exists but is empty, so its result is the same as for the missing 12.
    EXPECT_EQ(module.LoadString(11), "");
    EXPECT_EQ(module.BitmapPath(20u), nullptr);  // an icon's id, not a bitmap's
    EXPECT_EQ(module.IconPath(10u), nullptr);
}

TEST(MenuItemResource, ASeparatorHasNoText) {
    // An item made from defaults alone has no text and so counts as a separator.
    EXPECT_TRUE(TMenuItemResource{}.IsSeparator());
    EXPECT_FALSE((TMenuItemResource{1, "&One"}).IsSeparator());
}

}  // namespace
