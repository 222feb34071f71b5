// The window's painting at every size of quest list, as the view does it (the lines that meet
// the painted part, each through TextOut), against the floor of plain Qt drawing only the
// lines that show, already in Unicode, with one QPainter::drawText each; the two by turns. One
// paint of the whole window, and one 10-pixel scroll step with the repaint of the strip it
// uncovers.
#include "bench/support/paired.h"
#include "bench/support/quest_game.h"
#include "bench/support/run_benchmarks.h"
#include "platform/owl/application.h"
#include "platform/owl/decorated_frame.h"
#include "platform/owl/paint_dc.h"
#include "platform/owl/qt/font_port.h"
#include "platform/owl/qt/qt_canvas.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/text.h"
#include "platform/owl/scroller.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "tests/support/game_directory.h"
#include "ui/draw_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kMargin = 20;
constexpr int kTitleIndent = 30;
constexpr int kStep = 10;

DrawWindow* view = nullptr;

// The quest lines as the floor draws them: in Unicode, in the view's fonts and places, the
// title two steps above the first quest.
struct PlainText {
    std::vector<QString> lines;
    QFont titleFont;
    QFont font;
    int titleAscent = 0;
    int ascent = 0;
    int step = 1;

    PlainText() : titleFont(QtFontOf(view->GetTitleFont())), font(QtFontOf(view->GetTextFont())) {
        for (const std::string& line : view->GetDocument().GetLines())
            lines.push_back(FromCp1252(line));
        titleAscent = QFontMetrics(titleFont).ascent();
        ascent = QFontMetrics(font).ascent();
        step = std::max(view->GetLineStep(), 1);
    }

    int Top(int line) const { return kMargin + (line == 0 ? 0 : (line + 1) * step); }

    // The lines that meet the rows top..bottom of the document.
    void Draw(QPainter& painter, int top, int bottom, int scrolled) const {
        if (!lines.empty() && top < Top(0) + step) {
            painter.setFont(titleFont);
            painter.drawText(kMargin + kTitleIndent, Top(0) - scrolled + titleAscent,
                             lines.front());
        }
        painter.setFont(font);
        const int first = std::max((top - kMargin) / step - 1, 1);
        for (int i = first; i < static_cast<int>(lines.size()); ++i) {
            const int y = Top(i);
            if (y >= bottom)
                break;
            if (y + step > top)
                painter.drawText(kMargin, y - scrolled + ascent,
                                 lines[static_cast<std::size_t>(i)]);
        }
    }
};

// The floor of a scroll step: a plain widget of the view's size that draws what shows.
class PlainLines : public QWidget {
public:
    explicit PlainLines(const PlainText& text) : text_(text) {}
    int scrolled = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        text_.Draw(painter, event->rect().top() + scrolled, event->rect().bottom() + 1 + scrolled,
                   scrolled);
    }

private:
    const PlainText& text_;
};

void Load(const fs::path& root) {
    fs::current_path(root);
    view->LoadSaveGame(bench::kQuestSuffix);
    QCoreApplication::processEvents();
}

void Paint(benchmark::State& state, const fs::path& root) {
    Load(root);
    const PlainText text;
    QImage image(650, 450, QImage::Format_RGB32);
    bench::RunPaired(
        state,
        [&] {
            return bench::SecondsOf([&] {
                QPainter painter(&image);
                text.Draw(painter, 0, image.height(), 0);
            });
        },
        [&] {
            return bench::SecondsOf([&] {
                QPainter painter(&image);
                QtCanvas canvas(painter);
                TRect rect{0, 0, image.width(), image.height()};
                TPaintDC dc(canvas);
                view->Paint(dc, true, rect);
            });
        });
    state.counters["lines"] = static_cast<double>(text.lines.size());
}

// Down and up by turns from the middle of the list, each step painted before the next.
void ScrollStep(benchmark::State& state, const fs::path& root) {
    Load(root);
    const PlainText text;
    QWidget* client = QtWidgetsOf(*view)->Client();
    PlainLines plain(text);
    plain.resize(client->size());
    plain.show();
    const int middle = static_cast<int>(text.lines.size()) * text.step / 2;
    view->Scroller->ScrollTo(0, middle);
    plain.scrolled = middle;
    plain.update();
    QCoreApplication::processEvents();
    int direction = 1;
    bench::RunPaired(
        state,
        [&] {
            return bench::SecondsOf([&] {
                plain.scrolled += direction * kStep;
                plain.scroll(0, -direction * kStep);
                QCoreApplication::processEvents();
            });
        },
        [&] {
            const double seconds = bench::SecondsOf([&] {
                view->Scroller->ScrollTo(0, view->Scroller->YPos() + direction * kStep);
                QCoreApplication::processEvents();
            });
            direction = -direction;
            return seconds;
        });
    state.counters["lines"] = static_cast<double>(text.lines.size());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<std::unique_ptr<gamewriter::GameDirectory>> games;
    for (const int events : bench::kEventCounts) {
        games.push_back(std::make_unique<gamewriter::GameDirectory>());
        bench::WriteQuestGame(games.back()->Root(), events);
    }
    games.front()->Enter();

    const MessageBoxRecorder noPerson;
    TApplication app;
    view = new DrawWindow(nullptr, nullptr, nullptr);
    auto* frame = new TDecoratedFrame(nullptr, "Zarvik", view);
    // Scrolled at the size the program opens at, so the strip and the blit are a user's.
    frame->Attr.X = 75;
    frame->Attr.Y = 50;
    frame->Attr.W = 650;
    frame->Attr.H = 450;
    app.SetMainWindow(frame);
    app.Start();
    app.RunUntilIdle();
    if (!noPerson.Boxes().empty()) {
        std::fprintf(stderr, "%s\n", noPerson.Boxes().front().Text.c_str());
        return 1;
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
        const fs::path root = games[i]->Root();
        const std::string size = std::to_string(bench::kEventCounts[i]);
        benchmark::RegisterBenchmark(("Paint/" + size).c_str(),
                                     [root](benchmark::State& state) { Paint(state, root); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ScrollStep/" + size).c_str(),
                                     [root](benchmark::State& state) { ScrollStep(state, root); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return bench::RunBenchmarks(argc, argv,
                                {{"Paint", "ratio", 1.2}, {"ScrollStep", "ratio", 1.3}});
}
