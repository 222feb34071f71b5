// The view in the system's colours: under a dark palette its background is dark, its text
// light, and the deadline marks stand out from the background.
#include "tests/ui/quest_view_fixture.h"

#include "platform/owl/color.h"
#include "platform/owl/qt/qt_window.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

namespace {

// Runs the quest view under a dark application palette and checks its colours in two ways. One
// test reads the colours that Paint hands to a recording DC, the other looks at pixels of the
// rendered widget. The palette is set in the fixture's constructor, before Start makes the view,
// and the previous one comes back in the destructor.
constexpr QColor kDarkBase(30, 30, 36);
constexpr QColor kLightText(235, 235, 230);

class DarkPaletteTest : public QuestViewTest {
protected:
    // The old palette is copied in the initialiser list, before setPalette replaces it; the
    // palette is application-wide and would otherwise stay dark for later tests.
    DarkPaletteTest() : before(QApplication::palette()) {
        QPalette dark = before;
        dark.setColor(QPalette::Base, kDarkBase);
        dark.setColor(QPalette::Text, kLightText);
        dark.setColor(QPalette::Window, QColor(45, 45, 50));
        dark.setColor(QPalette::WindowText, kLightText);
        dark.setColor(QPalette::Highlight, QColor(70, 110, 200));
        dark.setColor(QPalette::HighlightedText, QColor(250, 250, 240));
        QApplication::setPalette(dark);
    }
    ~DarkPaletteTest() override { QApplication::setPalette(before); }

    QImage Rendered() const { return QtWidgetsOf(*view)->Client()->grab().toImage(); }

    QPalette before;
};

TEST_F(DarkPaletteTest, TextIsDrawnInTheSystemsTextColour) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    const std::vector<DrawnText> drawn = PaintNow();
    ASSERT_FALSE(drawn.empty());
    for (const DrawnText& text : drawn)
        EXPECT_EQ(text.color, (TColor{235, 235, 230})) << text.text;
    // Base and Window differ in the dark palette, so 30, 30, 36 shows that ColorWindow follows
    // Base and not Window's 45, 45, 50.
    EXPECT_EQ(owl::GetSysColor(owl::ColorWindow), (TColor{30, 30, 36}));
    EXPECT_EQ(owl::GetSysColor(owl::ColorHighlight), (TColor{70, 110, 200}));
    EXPECT_EQ(owl::GetSysColor(owl::ColorHighlightText), (TColor{250, 250, 240}));
}

TEST_F(DarkPaletteTest, RenderedViewIsDarkWithLightTextAndVisibleMarks) {
    WriteSave("3", gamewriter::AnnaSaveDueOn({{1401, 3, 1}, {1401, 3, 20}, {1402, 3, 1}}));
    Start();
    const QImage image = Rendered();
    EXPECT_EQ(image.pixelColor(2, 2), kDarkBase) << "the background";
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), kDarkBase);

    const int lineHeight = view->GetLineHeight();
    // qGray gives 234 for the light text and 30 for the background, so a limit of 180 counts the
    // strokes and skips the ground.
    int lightInk = 0;
    for (int y = 20; y < 20 + lineHeight; ++y)
        for (int x = 50; x < image.width(); ++x)
            lightInk += qGray(image.pixel(x, y)) > 180 ? 1 : 0;
    EXPECT_GT(lightInk, 20) << "the title in light ink";

    // Each mark's square in the margin holds its own fill colour.
    const std::vector<DrawnShape> marks = PaintShapes();
    ASSERT_EQ(marks.size(), 3u);
    for (const DrawnShape& mark : marks) {
        // The bounding box of the corners; top starts at 1048576, beyond the drawn rows, so that
        // the first corner replaces it.
        int left = 20, right = 0, top = 1 << 20, bottom = 0;
        for (const TPoint& corner : mark.points) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
        const QColor fill(mark.fill.Red, mark.fill.Green, mark.fill.Blue);
        bool found = false;
        // One exact pixel is enough, as the box also covers places outside the shape itself.
        for (int y = top; y <= bottom && !found; ++y)
            for (int x = left; x <= right && !found; ++x)
                found = image.pixelColor(x, y) == fill;
        EXPECT_TRUE(found) << "a mark at y " << top;
    }
}

}  // namespace
