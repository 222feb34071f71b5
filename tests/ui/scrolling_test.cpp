// Scrolling the quest view: the document size behind the ranges, the key table with and
// without Ctrl, clamping at both ends, a document smaller than the window, minimize and
// restore, and a shorter save game loaded after scrolling to the end.
#include "quest_view_fixture.h"

#include "platform/owl/point.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/window_styles.h"

#include <functional>
#include <ostream>

namespace {

// Checks where the quest view's scroller stands after keys, resizes and loads of another save
// game. A test writes a save, Start loads it, and the test then compares Position with XRange and
// YRange. Expected ranges are worked out from the view's line count, line step and widest line,
// less the client area. The key table is one parameterised test, run for each row of kKeys from
// the same start position; the other tests cover the ends, small documents, minimizing and
// loading.
class ScrollingTest : public QuestViewTest {
protected:
    // Taller and wider than the window, so both axes scroll.
    void StartScrolling() {
        WriteSave("1", RepeatedSave(30));
        Start(300, 200);
    }

    // The size in pixels that the ranges are checked against: the text plus 60 each way. With 100
    // lines at a step of 15 that is 1560 high, and a client area 160 high leaves a range of 1400.
    TSize Document() const {
        return {view->GetWidestLine() + 60,
                static_cast<int>(view->GetDocument().GetLines().size()) * view->GetLineStep() + 60};
    }
};

TEST_F(ScrollingTest, RangesAreTheDocumentLessTheClientArea) {
    StartScrolling();
    const TRect client = view->GetClientRect();
    EXPECT_EQ(view->Scroller->XRange(), Document().cx - client.Width());
    EXPECT_EQ(view->Scroller->YRange(), Document().cy - client.Height());
    // The key table starts at 40, 500: a step right gives 50, and a page down at most 700 in a
    // frame 200 high, so these bounds keep its single steps and pages clear of the ends.
    EXPECT_GT(view->Scroller->XRange(), 50);
    EXPECT_GT(view->Scroller->YRange(), 1000);
}

TEST_F(ScrollingTest, WidestLineIsMeasuredInTheTextFontTitleIncluded) {
    StartScrolling();
    TScreenDC dc;
    // The title line is measured in this font as well, though the view has a separate title font.
    dc.SelectObject(view->GetTextFont());
    int widest = 0;
    for (const std::string& line : view->GetDocument().GetLines())
        widest = std::max(widest, dc.GetTextExtent(line).cx);
    EXPECT_EQ(view->GetWidestLine(), widest);
}

// One row of the key table. The expected position is a function because the ranges and the page
// are known only once the view is shown.
struct KeyCase {
    const char* name;
    unsigned key;
    bool ctrl;
    // From the start position, the ranges and the client height.
    std::function<TPoint(TPoint from, TPoint range, int page)> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its bytes.
void PrintTo(const KeyCase& key, std::ostream* out) {
    *out << key.name;
}

class KeyTable : public ScrollingTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, KeyScrollsAsTheTableSays) {
    StartScrolling();
    const TPoint from{40, 500};
    view->Scroller->ScrollTo(from.x, from.y);
    const TPoint range{view->Scroller->XRange(), view->Scroller->YRange()};
    const int page = view->GetClientRect().Height();
    PressKey(*view, GetParam().key, GetParam().ctrl);
    EXPECT_EQ(Position(), GetParam().expected(from, range, page));
}

// Ctrl changes the result for Home and End only, where it moves both axes; the other keys do the
// same with and without it. An arrow key moves 10 pixels, so from 40, 500 Up gives 40, 490 and
// Left gives 30, 500. The last two rows are keys that must leave the position alone.
const KeyCase kKeys[] = {
    {"PageUp", owl::VkPrior, false,
     [](TPoint f, TPoint, int page) {
         return TPoint{f.x, f.y - page};
     }},
    {"CtrlPageUp", owl::VkPrior, true,
     [](TPoint f, TPoint, int page) {
         return TPoint{f.x, f.y - page};
     }},
    {"PageDown", owl::VkNext, false,
     [](TPoint f, TPoint, int page) {
         return TPoint{f.x, f.y + page};
     }},
    {"CtrlPageDown", owl::VkNext, true,
     [](TPoint f, TPoint, int page) {
         return TPoint{f.x, f.y + page};
     }},
    {"Home", owl::VkHome, false,
     [](TPoint f, TPoint, int) {
         return TPoint{f.x, 0};
     }},
    {"CtrlHome", owl::VkHome, true,
     [](TPoint, TPoint, int) {
         return TPoint{0, 0};
     }},
    {"End", owl::VkEnd, false,
     [](TPoint f, TPoint r, int) {
         return TPoint{f.x, r.y};
     }},
    {"CtrlEnd", owl::VkEnd, true, [](TPoint, TPoint r, int) { return r; }},
    {"Up", owl::VkUp, false,
     [](TPoint f, TPoint, int) {
         return TPoint{f.x, f.y - 10};
     }},
    {"CtrlUp", owl::VkUp, true,
     [](TPoint f, TPoint, int) {
         return TPoint{f.x, f.y - 10};
     }},
    {"Down", owl::VkDown, false,
     [](TPoint f, TPoint, int) {
         return TPoint{f.x, f.y + 10};
     }},
    {"CtrlDown", owl::VkDown, true,
     [](TPoint f, TPoint, int) {
         return TPoint{f.x, f.y + 10};
     }},
    {"Left", owl::VkLeft, false,
     [](TPoint f, TPoint, int) {
         return TPoint{f.x - 10, f.y};
     }},
    {"CtrlLeft", owl::VkLeft, true,
     [](TPoint f, TPoint, int) {
         return TPoint{f.x - 10, f.y};
     }},
    {"Right", owl::VkRight, false,
     [](TPoint f, TPoint, int) {
         return TPoint{f.x + 10, f.y};
     }},
    {"CtrlRight", owl::VkRight, true,
     [](TPoint f, TPoint, int) {
         return TPoint{f.x + 10, f.y};
     }},
    {"OtherKey", 'A', false, [](TPoint f, TPoint, int) { return f; }},
    {"CtrlOtherKey", owl::VkSpace, true, [](TPoint f, TPoint, int) { return f; }},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyCase>& param) {
                             // GoogleTest needs these names unique and made of letters and digits,
                             // which a new row in kKeys has to keep to.
                             return param.param.name;
                         });

TEST_F(ScrollingTest, KeysStopAtBothEnds) {
    StartScrolling();
    for (const unsigned key : {owl::VkUp, owl::VkLeft, owl::VkPrior, owl::VkHome}) {
        PressKey(*view, key);
        EXPECT_EQ(Position(), (TPoint{0, 0})) << key;
    }
    const TPoint end{view->Scroller->XRange(), view->Scroller->YRange()};
    // Ctrl is needed here: End alone would leave x at 0 and miss the right end.
    PressKey(*view, owl::VkEnd, true);
    ASSERT_EQ(Position(), end);
    for (const unsigned key : {owl::VkDown, owl::VkRight, owl::VkNext, owl::VkEnd}) {
        PressKey(*view, key);
        EXPECT_EQ(Position(), end) << key;
    }
    PressKey(*view, owl::VkNext, true);
    EXPECT_EQ(Position(), end);
}

TEST_F(ScrollingTest, DocumentSmallerThanTheWindowDoesNotScroll) {
    WriteSave("3", gamewriter::AnnaSave());
    Start(1000, 700);
    EXPECT_LE(view->Scroller->XRange(), 0);
    EXPECT_LE(view->Scroller->YRange(), 0);
    EXPECT_EQ(view->GetClientRect(), frame->GetClientRect());  // no scroll bar took room
    for (const unsigned key :
         {owl::VkNext, owl::VkEnd, owl::VkDown, owl::VkRight, owl::VkPrior, owl::VkHome}) {
        PressKey(*view, key);
        PressKey(*view, key, true);
        EXPECT_EQ(Position(), (TPoint{0, 0})) << key;
    }
}

TEST_F(ScrollingTest, MinimizedFrameLeavesTheRangeAndRestoringRenewsIt) {
    WriteSave("1", RepeatedSave(30));
    Start(650, 450);
    const int range = view->Scroller->YRange();
    frame->ShowWindow(owl::SwMinimize);
    app.RunUntilIdle();
    Resize(650, 300);  // the client shrinks while the frame is down
    EXPECT_EQ(view->Scroller->YRange(), range);

    frame->ShowWindow(owl::SwRestore);
    app.RunUntilIdle();
    EXPECT_EQ(view->Scroller->YRange(),
              static_cast<int>(view->GetDocument().GetLines().size()) * view->GetLineStep() + 60 -
                  view->GetClientRect().Height());
    // The restored frame is 150 lower than the first one, so less of the document fits and the
    // range has grown.
    EXPECT_GT(view->Scroller->YRange(), range);
}

TEST_F(ScrollingTest, SizeChangesUseTheCachedDocumentSize) {
    StartScrolling();
    // Read before the resize: the new ranges must follow from this size and the new client area
    // alone.
    const TSize document = Document();
    Resize(500, 400);
    const TRect client = view->GetClientRect();
    EXPECT_EQ(view->Scroller->YRange(), document.cy - client.Height());
    EXPECT_EQ(view->Scroller->XRange(), document.cx - client.Width());
}

TEST_F(ScrollingTest, ShorterSaveGameAfterTheEndKeepsTheViewAtItsEnd) {
    WriteSave("1", RepeatedSave(30));
    WriteSave("2", RepeatedSave(10));
    WriteSave("3", gamewriter::AnnaSave());
    // The first save gets the latest write time so that Start opens it; its 30 copies of three
    // quests make the 90 in the status text.
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE1.SAV", {2001, 1, 1, 10, 0, 0});
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE2.SAV", {1999, 1, 1, 10, 0, 0});
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE3.SAV", {1999, 1, 1, 10, 0, 0});
    Start(650, 450);
    ASSERT_EQ(status.GetText(), "Total: 90 Quests");
    PressKey(*view, owl::VkEnd);
    const int longEnd = view->Scroller->YRange();
    ASSERT_EQ(Position().y, longEnd);

    view->LoadSaveGame("2");
    EXPECT_GT(view->Scroller->YRange(), 0);
    EXPECT_LT(view->Scroller->YRange(), longEnd);
    // The old position lies beyond the shorter document's range, so it is pulled back to the new
    // end.
    EXPECT_EQ(Position().y, view->Scroller->YRange());

    view->LoadSaveGame("3");  // fits into the window
    EXPECT_EQ(Position(), (TPoint{0, 0}));
}

}  // namespace
