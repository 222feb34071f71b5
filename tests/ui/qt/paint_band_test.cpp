// A paint of part of a long list, scrolled to its middle with a quest selected: it draws the
// lines, marks and highlight that meet the part and no others, and what shows there is what a
// paint of the whole window shows.
#include "tests/ui/quest_view_fixture.h"

#include "platform/owl/qt/qt_window.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class PaintBandTest : public QuestViewTest {
protected:
    // Every kind of mark, on 300 quests: overdue, due soon, later (the save is dated 1401/4/2).
    void StartLongList() {
        std::vector<gamewriter::DueDate> dates;
        for (int i = 0; i < 100; ++i)
            dates.insert(dates.end(), {{1401, 3, 1}, {1401, 3, 20}, {1401, 6, 1}});
        WriteSave("3", gamewriter::AnnaSaveDueOn(dates));
        Start();
        view->SelectQuest(150);
        view->Scroller->ScrollTo(0, view->Scroller->YRange() / 2);
        app.RunUntilIdle();
        step = view->GetLineStep();
        ASSERT_GT(step, 0);
    }

    // The bands painted: every start through two line steps from the middle of the window, a
    // row high, part of a line high and over a few lines.
    std::vector<TRect> Bands() const {
        return BandsFrom(view->Scroller->YPos() + view->GetClientRect().Height() / 2, 2 * step);
    }
    std::vector<TRect> BandsFrom(int first, int starts) const {
        std::vector<TRect> bands;
        for (int top = first; top < first + starts; ++top)
            for (const int height : {1, step / 2, 3 * step + 2})
                bands.push_back({0, top, view->GetClientRect().Width(), top + height});
        return bands;
    }

    // The title stands in its font's cell, a quest line in its line step.
    bool Meets(const DrawnText& text, const TRect& band) const {
        TScreenDC dc;
        dc.SelectObject(*text.font);
        TTextMetric metrics;
        dc.GetTextMetrics(metrics);
        const int rows = text.font == &view->GetTitleFont() ? metrics.tmHeight : step;
        return text.y < band.bottom && text.y + rows > band.top;
    }

    int step = 0;
};

// A shape's smoothed edge reaches into the rows above and below it, by `reach` rows.
bool ShapeMeets(const DrawnShape& shape, const TRect& band, int reach = 1) {
    const auto [top, bottom] = std::ranges::minmax(shape.points, {}, &TPoint::y);
    return top.y - reach < band.bottom && bottom.y + reach > band.top;
}

TEST_F(PaintBandTest, ABandDrawsWhatMeetsItAndNothingElse) {
    StartLongList();
    RecordingDC whole;
    TRect document{0, 0, 100000, 1000000};
    view->Paint(whole, true, document);
    const LineRange selected = view->GetDocument().QuestText(150);
    ASSERT_EQ(whole.Drawn.size(),
              view->GetDocument().GetLines().size() + selected.end - selected.first)
        << "every line, and the selected quest's again in its colours";
    ASSERT_EQ(whole.Shapes.size(), 301u) << "300 marks and the highlight";

    // The middle, and the top of the list with the title.
    std::vector<TRect> bands = Bands();
    for (const TRect& band : BandsFrom(0, 20 + 4 * step))
        bands.push_back(band);
    for (TRect band : bands) {
        RecordingDC part;
        view->Paint(part, true, band);
        std::vector<std::string> expected, drawn;
        for (const DrawnText& text : whole.Drawn)
            if (Meets(text, band))
                expected.push_back(std::to_string(text.y) + " " + text.text);
        for (const DrawnText& text : part.Drawn)
            drawn.push_back(std::to_string(text.y) + " " + text.text);
        EXPECT_EQ(drawn, expected) << "rows " << band.top << " to " << band.bottom;

        // Every shape that meets the band, in order; a mark may go by its square, which can be
        // larger than its outline, but none from further than a line away.
        std::vector<std::vector<TPoint>> meeting, near, drawnShapes;
        for (const DrawnShape& shape : whole.Shapes) {
            if (ShapeMeets(shape, band))
                meeting.push_back(shape.points);
            if (ShapeMeets(shape, band, step))
                near.push_back(shape.points);
        }
        for (const DrawnShape& shape : part.Shapes)
            drawnShapes.push_back(shape.points);
        std::erase_if(drawnShapes, [&](const std::vector<TPoint>& shape) {
            return std::ranges::find(near, shape) == near.end();
        });
        EXPECT_EQ(drawnShapes.size(), part.Shapes.size())
            << "rows " << band.top << " to " << band.bottom << ": a shape from far off";
        std::erase_if(drawnShapes, [&](const std::vector<TPoint>& shape) {
            return std::ranges::find(meeting, shape) == meeting.end();
        });
        EXPECT_TRUE(drawnShapes == meeting) << "rows " << band.top << " to " << band.bottom;
    }
}

// The real paint path: Qt paints only the band, clipped to it, as when a scroll uncovers it. In
// the middle of the list and at its top, with the title.
TEST_F(PaintBandTest, ABandShowsWhatAWholePaintShowsThere) {
    StartLongList();
    QWidget* client = QtWidgetsOf(*view)->Client();
    int bandsWithInk = 0;
    const auto paintBands = [&](const std::vector<TRect>& bands) {
        QImage whole(client->size(), QImage::Format_RGB32);
        client->render(&whole);
        const int scrolled = view->Scroller->YPos();
        for (const TRect& band : bands) {
            const QRect rows(0, band.top - scrolled, band.Width(), band.Height());
            QImage part(rows.size(), QImage::Format_RGB32);
            part.fill(Qt::magenta);
            client->render(&part, QPoint(0, 0), QRegion(rows));
            const QImage expected = whole.copy(rows);
            EXPECT_TRUE(part == expected) << "rows " << band.top << " to " << band.bottom;
            QImage blank(rows.size(), QImage::Format_RGB32);
            blank.fill(whole.pixel(0, 0));
            bandsWithInk += expected != blank;
        }
    };
    paintBands(Bands());
    view->Scroller->ScrollTo(0, 0);
    app.RunUntilIdle();
    paintBands(BandsFrom(0, 20 + 4 * step));
    EXPECT_GT(bandsWithInk, 0);
}

}  // namespace
