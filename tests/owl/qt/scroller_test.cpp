// The scroller: clamping, ranges and their scroll bars, page steps from the client size,
// bars moved by the user, and the drawing origin moved before Paint.
#include "platform/owl/application.h"
#include "platform/owl/dc.h"
#include "platform/owl/font.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/point.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/scrolled_area.h"
#include "platform/owl/scroller.h"
#include "platform/owl/window.h"
#include "platform/owl/window_styles.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComplex>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Draws a word at a fixed place of its document.
class WordWindow : public TWindow {
public:
    using TWindow::TWindow;
    // A place in the document, not in the window; scrolling has to shift where the word appears
    // while this stays the same.
    TPoint WordAt{100, 100};
    // Empty until the first Paint, then the rectangle handed to the latest one.
    std::optional<TRect> LastPaintRect;

    void Paint(TDC& dc, bool, TRect& rect) override {
        const TFont font("Arial", -40, 0, 0, 0, owl::FwBold);
        dc.SelectObject(font);
        dc.TextOut(WordAt.x, WordAt.y, "HH");
        dc.RestoreFont();
        LastPaintRect = rect;
    }
};

// Bounding box of the dark pixels.
std::optional<QRect> InkOf(const QImage& image) {
    // Stays empty when no pixel is dark, so a blank picture differs from any box. Dark pixels at
    // (3,5) and (7,6) give a box at (3,5) that is 5 wide and 2 high.
    std::optional<QRect> ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink = ink ? ink->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return ink;
}

class ScrollerTest : public testing::Test {
protected:
    explicit ScrollerTest(std::uint32_t style = owl::WsHScroll | owl::WsVScroll) {
        view = new WordWindow(nullptr);
        view->Attr.Style = style;
        frame = new TFrameWindow(nullptr, "Scrolling", view);
        frame->Attr.W = 300;
        frame->Attr.H = 200;
        app.SetMainWindow(frame);
        app.Start();
        app.RunUntilIdle();
        view->Scroller = std::make_unique<TScroller>(view, 1, 1, 0, 0);
    }

    ScrolledArea& Area() { return *QtWidgetsOf(*view)->Area(); }
    QScrollBar& Bar(Qt::Orientation orientation) { return *Area().Bar(orientation); }
    TPoint Position() { return {view->Scroller->XPos(), view->Scroller->YPos()}; }
    // The client is painted afresh into a picture, so the result shows what Paint draws now, not
    // what was on the screen before.
    QImage Render() { return QtWidgetsOf(*view)->Client()->grab().toImage(); }

    TApplication app;
    WordWindow* view;
    TFrameWindow* frame;
};

TEST_F(ScrollerTest, ScrollToClampsIntoTheRanges) {
    view->Scroller->SetRange(100, 200);
    struct Case {
        int x, y;
        TPoint expected;
    };
    // Each axis is clamped by itself, and the range is an inclusive maximum: {100, -1} keeps its x
    // and only y moves to 0, while {101, 201} comes back by one on both.
    const Case cases[] = {{50, 60, {50, 60}},  {-5, 50, {0, 50}},  {500, 500, {100, 200}},
                          {100, -1, {100, 0}}, {0, 200, {0, 200}}, {101, 201, {100, 200}}};
    for (const Case& c : cases) {
        view->Scroller->ScrollTo(c.x, c.y);
        EXPECT_EQ(Position(), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(ScrollerTest, NoRangeMeansNoScrollingAndNoBar) {
    for (const int range : {0, -1, -250}) {
        view->Scroller->SetRange(range, range);
        view->Scroller->ScrollTo(30, 40);
        EXPECT_EQ(Position(), (TPoint{0, 0})) << range;
        EXPECT_FALSE(Area().IsBarShown(Qt::Horizontal));
        EXPECT_FALSE(Area().IsBarShown(Qt::Vertical));
        // With no bar shown, the client keeps the frame's whole 300 by 200.
        EXPECT_EQ(view->GetClientRect(), (TRect{0, 0, 300, 200}));
    }
}

TEST_F(ScrollerTest, BarsShowForAPositiveRangeAndTakeTheirRoom) {
    view->Scroller->SetRange(0, 500);
    EXPECT_TRUE(Area().IsBarShown(Qt::Vertical));
    EXPECT_FALSE(Area().IsBarShown(Qt::Horizontal));
    // A vertical bar takes its room from the width alone, so the height stays 200 until the
    // horizontal bar appears too.
    const TRect oneBar = view->GetClientRect();
    EXPECT_LT(oneBar.Width(), 300);
    EXPECT_EQ(oneBar.Height(), 200);

    view->Scroller->SetRange(400, 500);
    EXPECT_TRUE(Area().IsBarShown(Qt::Horizontal));
    EXPECT_LT(view->GetClientRect().Height(), 200);
    EXPECT_EQ(Bar(Qt::Vertical).maximum(), 500);
    EXPECT_EQ(Bar(Qt::Horizontal).maximum(), 400);
}

TEST_F(ScrollerTest, SmallerRangeClampsTheCurrentPosition) {
    view->Scroller->SetRange(400, 500);
    view->Scroller->ScrollTo(300, 450);
    // The x range shrinks below the current 300 and pulls it to 100, while 450 still fits into the
    // new y range and stays.
    view->Scroller->SetRange(100, 800);
    EXPECT_EQ(Position(), (TPoint{100, 450}));
    // A negative range counts as none, so x falls to 0; y is pulled from 450 to 20, and the bar's
    // thumb has to follow.
    view->Scroller->SetRange(-10, 20);
    EXPECT_EQ(Position(), (TPoint{0, 20}));
    EXPECT_EQ(Bar(Qt::Vertical).value(), 20);
}

TEST_F(ScrollerTest, PageStepsAreTheClientSize) {
    view->Scroller->SetRange(1000, 1000);
    // The pages are taken after SetRange(), because bars that appear make the client smaller and a
    // page taken earlier would be too large.
    view->Scroller->SetPageSize();
    view->Scroller->SetSBarRange();
    const TRect client = view->GetClientRect();
    EXPECT_EQ(view->Scroller->XPage(), client.Width());
    EXPECT_EQ(view->Scroller->YPage(), client.Height());
    EXPECT_EQ(Bar(Qt::Vertical).pageStep(), client.Height());
    EXPECT_EQ(Bar(Qt::Vertical).singleStep(), 1);

    frame->MoveWindow(0, 0, 400, 350);  // the window's size handling renews them
    app.RunUntilIdle();
    EXPECT_EQ(view->Scroller->YPage(), view->GetClientRect().Height());
    EXPECT_GT(view->Scroller->YPage(), client.Height());
}

TEST_F(ScrollerTest, BarMovedByTheUserScrollsTheWindow) {
    view->Scroller->SetRange(400, 500);
    // Triggering the bar's action stands in for the user's click. From 0, one page down lands
    // exactly on the page size.
    Bar(Qt::Vertical).triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Position(), (TPoint{0, view->Scroller->YPage()}));
    Bar(Qt::Horizontal).triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Position().x, 1);
    Bar(Qt::Vertical).setValue(480);
    EXPECT_EQ(Position().y, 480);
}

TEST_F(ScrollerTest, WheelScrollsAFewLinesPerNotch) {
    view->Scroller->SetRange(400, 500);
    QWidget* client = QtWidgetsOf(*view)->Client();
    const auto turn = [&](QPoint angle) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(client, &wheel);
    };
    turn({0, -120});  // one notch towards the user: down the document
    const int step = Position().y;
    // One notch has to go further than 10 pixels, although the scroller's own unit is a single
    // pixel.
    EXPECT_GT(step, 10);
    EXPECT_EQ(Position().x, 0);
    turn({0, -240});
    // Qt reports 120 for one notch, so -240 is two more steps on top of the first.
    EXPECT_EQ(Position().y, 3 * step);
    turn({-120, 0});
    EXPECT_EQ(Position(), (TPoint{step, 3 * step}));
    // Ten notches back is more than the three steps scrolled, so y stops at 0 instead of going
    // negative, and x is left alone.
    turn({0, 1200});
    EXPECT_EQ(Position(), (TPoint{step, 0}));
}

TEST_F(ScrollerTest, ScrollToMovesTheThumbs) {
    view->Scroller->SetRange(400, 500);
    view->Scroller->ScrollTo(120, 340);
    EXPECT_EQ(Bar(Qt::Horizontal).value(), 120);
    EXPECT_EQ(Bar(Qt::Vertical).value(), 340);
}

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false lets the event go on to the widget, which still paints as usual while
        // being counted.
        return false;
    }
};

// In a long document a small step leaves the thumb where it stands: the bar's picture is the
// same, so it is not painted again. A step that moves the thumb repaints it.
TEST_F(ScrollerTest, ABarIsRepaintedOnlyWhenItsPictureChanges) {
    view->Scroller->SetRange(0, 100000);
    view->Scroller->ScrollTo(0, 50000);
    app.RunUntilIdle();
    QScrollBar& bar = Bar(Qt::Vertical);
    // The picture is taken before the counter is attached, because grab() paints the bar and would
    // be counted.
    const QImage before = bar.grab().toImage();
    const PaintCount count(bar);

    // The bar is at most 200 pixels high for a range of 100000, so one step moves the thumb by no
    // more than 1/500 of a pixel.
    view->Scroller->ScrollTo(0, 50001);
    app.RunUntilIdle();
    EXPECT_EQ(bar.value(), 50001);
    EXPECT_EQ(count.paints, 0);
    EXPECT_EQ(bar.grab().toImage(), before) << "a repaint would have drawn the same";

    // The grab() just above may have added a paint of its own, so the count is read again as the
    // base for the next step.
    const int grabbed = count.paints;
    view->Scroller->ScrollTo(0, 90000);
    app.RunUntilIdle();
    EXPECT_GT(count.paints, grabbed);
    EXPECT_NE(bar.grab().toImage(), before);
}

// Keeps the region of each paint event a widget receives.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// What the window shows of a widget: its pixels in the window's backing store, not a new
// rendering.
QImage OnScreen(const QWidget& widget) {
    // The screen is asked for a part of the top-level window, so the widget's corner has to be
    // given in that window's coordinates.
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return widget.window()
        ->windowHandle()
        ->screen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage();
}

// Counts the style's drawings of a scroll bar that take in its groove.
class GrooveCount : public QProxyStyle {
public:
    explicit GrooveCount(const QString& style) : QProxyStyle(style) {}
    int grooves = 0;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_ScrollBar && option->subControls & SC_ScrollBarGroove)
            ++const_cast<GrooveCount*>(this)->grooves;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

// A step that moves the thumb repaints the rows (columns) it leaves and enters, and the bar
// then shows exactly what painting it whole would show, in either direction and in a style
// that keeps its groove (Fusion) as in one that draws the groove's parts either side of the
// thumb (Windows); reaching or leaving an end repaints it whole.
TEST_F(ScrollerTest, AMovedThumbRepaintsOnlyItsRowsWithTheWholeBarsPixels) {
    struct Case {
        int at;
        bool whole;
    };
    // Steps of at least a pixel of the thumb in either style.
    const Case cases[] = {{1030, false}, {1060, false}, {990, false}, {400, false}, {1500, false},
                          {2000, true},  {1970, true},  {0, true},    {30, true},   {60, false}};
    for (const char* styleName : {"Fusion", "Windows"})
        for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
            const bool vertical = orientation == Qt::Vertical;
            QScrollBar& bar = Bar(orientation);
            auto* style = new GrooveCount(styleName);
            style->setParent(&bar);
            bar.setStyle(style);
            view->Scroller->SetRange(2000, 2000);
            view->Scroller->ScrollTo(1000, 1000);
            app.RunUntilIdle();
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << styleName << (vertical ? " V " : " H ") << c.at);
                const QImage before = OnScreen(bar);
                const PaintedRegion region(bar);
                view->Scroller->ScrollTo(vertical ? 1000 : c.at, vertical ? c.at : 1000);
                app.RunUntilIdle();
                ASSERT_EQ(bar.value(), c.at);
                int rows = 0;  // counted before grab() paints it all
                for (const QRect& part : region.painted)
                    rows += vertical ? part.height() : part.width();
                const QImage shown = OnScreen(bar);
                EXPECT_NE(shown, before) << "the thumb moved";
                EXPECT_EQ(shown, bar.grab().toImage().convertToFormat(shown.format()));
                const int length = vertical ? bar.height() : bar.width();
                if (c.whole)
                    EXPECT_EQ(rows, length);
                else
                    EXPECT_LT(rows, length / 2);
            }
            bar.setStyle(nullptr);
        }
}

// The groove is drawn once for a bar's size and range, not again for every step of the thumb.
TEST_F(ScrollerTest, StepsOfTheThumbDrawTheGrooveOnce) {
    QScrollBar& bar = Bar(Qt::Horizontal);
    auto* style = new GrooveCount("Fusion");
    style->setParent(&bar);
    bar.setStyle(style);
    view->Scroller->SetRange(5000, 0);
    view->Scroller->ScrollTo(1000, 0);
    app.RunUntilIdle();
    const int whole = style->grooves;
    for (int step = 1; step <= 20; ++step) {
        view->Scroller->ScrollTo(1000 + 32 * step, 0);
        app.RunUntilIdle();
    }
    EXPECT_LE(style->grooves, whole + 2) << "the groove drawn once, at either end of the thumb";
    EXPECT_EQ(OnScreen(bar), bar.grab().toImage().convertToFormat(OnScreen(bar).format()));
}

TEST_F(ScrollerTest, PaintDrawsInDocumentCoordinates) {
    view->Scroller->SetRange(400, 500);
    const std::optional<QRect> atOrigin = InkOf(Render());
    ASSERT_TRUE(atOrigin);
    view->Scroller->ScrollTo(40, 30);
    app.RunUntilIdle();
    const std::optional<QRect> scrolled = InkOf(Render());
    ASSERT_TRUE(scrolled);
    // Scrolling 40 right and 30 down moves the ink the other way: a pixel at (100,100) is now at
    // (60,70).
    EXPECT_EQ(*scrolled, atOrigin->translated(-40, -30));
    ASSERT_TRUE(view->LastPaintRect);
    EXPECT_EQ(view->LastPaintRect->left, 40);  // the rectangle to paint, in the document
    EXPECT_EQ(view->LastPaintRect->top, 30);
}

class ScrollerWithoutBarsTest : public ScrollerTest {
protected:
    // A style of 0 leaves out both scroll bar flags; the rest of the fixture stays the same,
    // scroller included.
    ScrollerWithoutBarsTest() : ScrollerTest(0) {}
};

TEST_F(ScrollerWithoutBarsTest, ClampsButShowsNoBars) {
    view->Scroller->SetRange(100, 100);
    view->Scroller->ScrollTo(150, 50);
    // Clamping works without bars: 150 is cut to the range of 100, and 50 is kept.
    EXPECT_EQ(Position(), (TPoint{100, 50}));
    EXPECT_FALSE(Area().IsBarShown(Qt::Horizontal));
    EXPECT_FALSE(Area().IsBarShown(Qt::Vertical));
}

}  // namespace
