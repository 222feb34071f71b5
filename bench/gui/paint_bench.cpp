// One Paint of a 400-quest list into a window-sized surface, as the view does it (every line
// goes through TextOut), against the floor of Qt drawing only the lines that show, already in
// Unicode, with one QPainter::drawText each; the two by turns.
#include "bench/support/paired.h"
#include "bench/support/run_benchmarks.h"
#include "platform/owl/application.h"
#include "platform/owl/decorated_frame.h"
#include "platform/owl/paint_dc.h"
#include "platform/owl/qt/qt_canvas.h"
#include "platform/owl/qt/qt_font.h"
#include "platform/owl/qt/text.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "tests/support/example_game.h"
#include "ui/draw_window.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kQuests = 400;

// Cycles through the example's three kinds of quest.
gamewriter::SaveGame FourHundredQuests() {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    const std::vector<gamewriter::Event> kinds = {save.events[1], save.events[3], save.events[5]};
    save.events.clear();
    for (int i = 0; i < kQuests; ++i)
        save.events.push_back(kinds[i % kinds.size()]);
    return save;
}

DrawWindow* view = nullptr;

// The floor: Qt drawing only the lines that show, already in Unicode.
void QtDrawsTheVisibleLines(QImage& image, const std::vector<QString>& lines, const QFont& font,
                            int ascent) {
    QPainter painter(&image);
    painter.setFont(font);
    int y = 20;
    for (const QString& line : lines) {
        if (y >= image.height())
            break;
        painter.drawText(20, y + ascent, line);
        y += view->GetLineStep();
    }
}

void ViewPaint(QImage& image) {
    QPainter painter(&image);
    QtCanvas canvas(painter);
    TRect rect{0, 0, image.width(), image.height()};
    TPaintDC dc(canvas, rect);
    view->Paint(dc, true, rect);
}

void Paint(benchmark::State& state) {
    std::vector<QString> lines;
    for (const std::string& line : view->GetQuestList())
        lines.push_back(FromCp1252(line));
    QImage image(650, 450, QImage::Format_RGB32);
    const QFont font = QtFontOf(view->GetTextFont());
    const int ascent = QFontMetrics(font).ascent();
    bench::RunPaired(
        state,
        [&] {
            return bench::SecondsOf([&] { QtDrawsTheVisibleLines(image, lines, font, ascent); });
        },
        [&] { return bench::SecondsOf([&] { ViewPaint(image); }); });
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(Paint)->Name("Paint/400")->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    gamewriter::GameDirectory game;
    game.Enter();
    game.WriteItemList(gamewriter::ExampleItems());
    game.WriteSave("DKSAVE1.SAV", FourHundredQuests());

    const MessageBoxRecorder noPerson;
    TApplication app;
    view = new DrawWindow(nullptr, nullptr);
    app.SetMainWindow(new TDecoratedFrame(nullptr, "Zarvik", view));
    app.Start();
    app.RunUntilIdle();
    if (!noPerson.Boxes().empty()) {
        std::fprintf(stderr, "%s\n", noPerson.Boxes().front().Text.c_str());
        return 1;
    }

    return bench::RunBenchmarks(argc, argv, {{"Paint", "ratio", 2}});
}
