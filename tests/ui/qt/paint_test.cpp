// What Paint draws where: the title in its font at (50, 20), the quest lines below it one
// line step apart, the text for a save game without quests, nothing before the first load.
#include "tests/ui/quest_view_fixture.h"

#include "platform/owl/mul_div.h"
#include "platform/owl/qt/qt_window.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace {

// Checks the quest view's painting in two ways: as a list of drawn texts with position and font,
// taken from PaintNow, and as pixels of the grabbed widget. A test that needs quests writes its
// save game before the view starts, so that the first load finds it. Expected rows are computed
// from the view's own line height, which a separate test checks against the metrics of the text
// font.
TEST_F(QuestViewTest, TitleAndQuestLinesStandWhereTheyBelong) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    const std::vector<std::string> lines = gamewriter::AnnaQuestList();
    const std::vector<DrawnText> drawn = PaintNow();
    ASSERT_EQ(drawn.size(), lines.size());

    EXPECT_EQ(drawn[0].x, 50);
    EXPECT_EQ(drawn[0].y, 20);
    EXPECT_EQ(drawn[0].text, lines[0]);
    // Compared by address: the view must draw with its own font object, and an equal copy would
    // fail.
    EXPECT_EQ(drawn[0].font, &view->GetTitleFont());

    const int lineHeight = view->GetLineHeight();
    EXPECT_EQ(view->GetLineStep(), lineHeight);
    // Entry 0 is the title at y 20; entry i stands at 20 + (i + 1) * lineHeight, which leaves one
    // row empty below the title. With a line height of 15 the first quest is at 50 and the second
    // at 65.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(drawn[i].x, 20) << i;
        EXPECT_EQ(drawn[i].y, 20 + static_cast<int>(i + 1) * lineHeight) << i;
        EXPECT_EQ(drawn[i].text, lines[i]) << i;
        EXPECT_EQ(drawn[i].font, &view->GetTextFont()) << i;
    }
}

TEST_F(QuestViewTest, LineHeightIsTheTextFontsHeightWithItsExternalLeading) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    TScreenDC dc;
    dc.SelectObject(view->GetTextFont());
    TTextMetric metrics;
    dc.GetTextMetrics(metrics);
    EXPECT_EQ(view->GetLineHeight(), metrics.tmHeight + metrics.tmExternalLeading);
    // Keeps the equality above from passing with zeros on both sides.
    EXPECT_GT(view->GetLineHeight(), 0);
}

TEST_F(QuestViewTest, SaveGameWithoutQuestsSaysSo) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.events.clear();
    WriteSave("3", save);
    Start();
    const std::vector<DrawnText> drawn = PaintNow();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, gamewriter::AnnaQuestList()[0]);
    EXPECT_EQ(drawn[1].text, "No quests so far...");
    EXPECT_EQ(drawn[1].x, 20);
    // The notice takes the row of the first quest, the same 20 + 2 * lineHeight.
    EXPECT_EQ(drawn[1].y, 20 + 2 * view->GetLineHeight());
    EXPECT_EQ(drawn[1].font, &view->GetTextFont());
    EXPECT_EQ(status.GetText(), "Total: 0 Quests");
}

TEST_F(QuestViewTest, NothingIsDrawnBeforeTheFirstLoad) {
    WriteSave("3", gamewriter::AnnaSave());
    view = new DrawWindow(nullptr, &status);
    frame = new TDecoratedFrame(nullptr, "Zarvik", view, true);
    frame->Attr.W = 650;  // room for every line
    frame->Attr.H = 450;
    app.SetMainWindow(frame);
    ASSERT_TRUE(app.Start());  // Reload is posted, not yet run
    EXPECT_TRUE(view->GetDocument().GetLines().empty());
    EXPECT_TRUE(PaintNow().empty());
    app.RunUntilIdle();
    // The same window paints the whole list once the posted load has run, so the empty result
    // above came from the timing and not from the setup.
    EXPECT_EQ(PaintNow().size(), gamewriter::AnnaQuestList().size());
}

TEST_F(QuestViewTest, BothFontsAreNinePointsWithTheirOwnFaceAndStyle) {
    Start();
    // A negative height asks for the character height without internal leading; at 96 pixels per
    // inch this is -9 * 96 / 72 = -12.
    const int height = owl::MulDiv(-9, TScreenDC().GetDeviceCaps(owl::LogPixelsY), 72);
    const TLogFont& text = view->GetTextFont().GetLogFont();
    const TLogFont& title = view->GetTitleFont().GetLogFont();
    EXPECT_EQ(text.FaceName, "Times New Roman");
    EXPECT_EQ(title.FaceName, "Arial");
    for (const TLogFont* font : {&text, &title}) {
        EXPECT_EQ(font->Height, height);
        EXPECT_EQ(font->Width, 0);
        EXPECT_EQ(font->Escapement, 0);
        EXPECT_EQ(font->Orientation, 0);
        EXPECT_FALSE(font->Italic);
        EXPECT_FALSE(font->StrikeOut);
        EXPECT_EQ(font->CharSet, owl::AnsiCharset);
        EXPECT_EQ(font->OutPrecision, owl::OutCharacterPrecis);
        EXPECT_EQ(font->ClipPrecision, owl::ClipDefaultPrecis);
        EXPECT_EQ(font->Quality, owl::ProofQuality);
    }
    EXPECT_EQ(text.Weight, owl::FwNormal);
    EXPECT_EQ(title.Weight, owl::FwBold);
    EXPECT_EQ(text.PitchAndFamily, 0x12);
    EXPECT_EQ(title.PitchAndFamily, 0x22);
    EXPECT_FALSE(text.Underline);
    EXPECT_TRUE(title.Underline);
}

// The real paint path, rendered: the title's ink starts at y 20 and right of x 50, the
// quest lines' ink at x 20. A quest without a due date has no mark in the margin.
TEST_F(QuestViewTest, RenderedWindowShowsTitleIndentedAndLinesBelow) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    // The braced list copies the fourth event before the assignment replaces the old ones.
    save.events = {save.events.at(3)};  // the Get quest
    WriteSave("3", save);
    Start();
    const QImage image = QtWidgetsOf(*view)->Client()->grab().toImage();
    const int lineHeight = view->GetLineHeight();
    // Returns the smallest rectangle around the pixels darker than mid-grey in rows top to bottom
    // - 1, or nothing if there are none, so pale edge pixels of smoothed letters do not count.
    const auto inkInRows = [&](int top, int bottom) {
        std::optional<QRect> ink;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink = ink ? ink->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        return ink;
    };
    EXPECT_FALSE(inkInRows(0, 20));
    const std::optional<QRect> title = inkInRows(20, 20 + lineHeight);
    ASSERT_TRUE(title);
    EXPECT_GE(title->left(), 50);
    EXPECT_LE(title->left(), 53);
    const std::optional<QRect> firstQuest = inkInRows(20 + 2 * lineHeight, 20 + 3 * lineHeight);
    ASSERT_TRUE(firstQuest);
    EXPECT_GE(firstQuest->left(), 20);
    EXPECT_LT(firstQuest->left(), 40);
}

}  // namespace
