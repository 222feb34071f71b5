// On a screen that scales by 2 (200 %), the tool-bar glyphs are drawn from their drawings for
// the screen's pixels, not blown up from the 20-pixel bitmaps into blocks of 2 x 2.
#include "platform/owl/control_bar.h"
#include "platform/owl/qt/qt_window.h"
#include "res/resource_ids.h"
#include "tests/ui/program_fixture.h"
#include "tests/ui/qt/offscreen_screen.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

// The 2 x 2 blocks of the glyph's device pixels that are not of one colour: none when the
// bitmap is blown up.
int MixedBlocks(const QImage& bar, const TRect& glyph, qreal ratio) {
    int mixed = 0;
    const int left = static_cast<int>(glyph.left * ratio);
    const int top = static_cast<int>(glyph.top * ratio);
    for (int y = top; y + 1 < static_cast<int>(glyph.bottom * ratio); y += 2) {
        for (int x = left; x + 1 < static_cast<int>(glyph.right * ratio); x += 2) {
            const QRgb corner = bar.pixel(x, y);
            if (bar.pixel(x + 1, y) != corner || bar.pixel(x, y + 1) != corner ||
                bar.pixel(x + 1, y + 1) != corner)
                ++mixed;
        }
    }
    return mixed;
}

TEST(ScaledScreen, ToolBarGlyphsAreDrawnForTheScreensPixels) {
    OffscreenScreen screen(1600, 1200, 2);  // before the program sets the window system up
    TemporaryHome home;
    gamewriter::GameDirectory game;
    game.Enter();
    game.WriteItemList(gamewriter::ExampleItems());
    game.WriteSave("DKSAVE3.SAV", gamewriter::AnnaSave());
    MessageBoxRecorder boxes;
    ZarvikApp app;
    ASSERT_TRUE(app.Start());
    app.RunUntilIdle();
    auto& frame = dynamic_cast<TDecoratedFrame&>(*app.GetMainWindow());
    auto& tools = dynamic_cast<TControlBar&>(*frame.GetDecorations().at(1).first);
    const QPixmap grabbed = QtWidgetsOf(tools)->Outer()->grab();
    ASSERT_EQ(grabbed.devicePixelRatio(), 2.0);
    const QImage bar = grabbed.toImage();
    for (const unsigned id : {CM_RELOAD, CM_OPEN, CM_SAVEAS, CM_SORT, CM_ABOUT}) {
        const TGadget& button = *tools.GadgetWithId(static_cast<int>(id));
        const TRect& bounds = button.GetBounds();
        const int inset = (bounds.Width() - 20) / 2;
        const TRect glyph{bounds.left + inset, bounds.top + inset, bounds.left + inset + 20,
                          bounds.top + inset + 20};
        EXPECT_GT(MixedBlocks(bar, glyph, grabbed.devicePixelRatio()), 10) << id;
    }
}

}  // namespace
