// The map window on the demo game's full-size map, by turns with its floor:
// - a pan step of 32 pixels (an arrow key's) at the game's own scale, with the paint of the
//   strip it uncovers, against a plain widget of the same size that scrolls and blits the same
//   strip from the whole map with its names rendered beforehand;
// - opening the window (hidden, then shown and painted once), against showing a bare window of
//   the same size that draws the same picture from memory.
#include "bench/support/paired.h"
#include "bench/support/run_benchmarks.h"
#include "core/discovery.h"
#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/scroller.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "tests/support/game_directory.h"
#include "tools/gamewriter/demo_game.h"
#include "ui/map_window.h"
#include "ui/quest_document.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kStep = 32;

MapWindow* map = nullptr;

// Counts the paints of a widget.
class PaintCount : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// Runs the loop until the widget has been painted once more.
void PaintedOnce(const PaintCount& count) {
    const int before = count.Paints;
    while (count.Paints == before)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The floor's window: the picture drawn where it lies, scrolled by `scrolled`.
class PlainPicture : public QWidget {
public:
    explicit PlainPicture(const QImage& picture) : picture_(picture) {}
    QPoint scrolled;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect rect = event->rect();
        painter.drawImage(rect, picture_, rect.translated(scrolled));
    }

private:
    const QImage& picture_;
};

QImage Rendered(const world_map::MapDrawing& drawing, world_map::MapScale scale,
                world_map::PixelRect area) {
    world_map::PixelBuffer pixels;
    drawing.Render(scale, area, pixels);
    return QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                  static_cast<qsizetype>(pixels.width) * 4, QImage::Format_RGB32)
        .copy();
}

// To the east and back at the game's own scale, across the whole map, so that the steps meet
// tiles drawn already and tiles not drawn yet as a player's long pan does.
void PanStep(benchmark::State& state) {
    map->Open();
    map->ZoomNormal();
    QWidget* client = QtWidgetsOf(*map)->Client();
    const int top = map->Drawing().Size().height / 2;
    const int last = map->Scroller->XRange();
    map->Scroller->ScrollTo(0, top);
    const QImage whole =
        Rendered(map->Drawing(), world_map::MapScale(),
                 {0, 0, map->Drawing().Size().width, map->Drawing().Size().height});
    PlainPicture plain(whole);
    plain.resize(client->size());
    plain.scrolled = {0, top};
    plain.show();
    PaintCount plainPaints, mapPaints;
    plain.installEventFilter(&plainPaints);
    client->installEventFilter(&mapPaints);
    QCoreApplication::processEvents();
    int direction = 1;
    bench::RunPaired(
        state,
        [&] {
            return bench::SecondsOf([&] {
                plain.scrolled.rx() += direction * kStep;
                plain.scroll(-direction * kStep, 0);
                PaintedOnce(plainPaints);
            });
        },
        [&] {
            const double seconds = bench::SecondsOf([&] {
                map->Scroller->ScrollTo(map->Scroller->XPos() + direction * kStep, top);
                PaintedOnce(mapPaints);
            });
            const int x = map->Scroller->XPos();
            if ((direction > 0 && x + kStep > last) || (direction < 0 && x - kStep < 0))
                direction = -direction;
            return seconds;
        });
    client->removeEventFilter(&mapPaints);
    map->Close();
}

// Hidden, then shown and painted; the map's files are decoded once, as for the game directory
// a player keeps.
void Open(benchmark::State& state) {
    map->Open();
    map->ShowWholeMap();
    QCoreApplication::processEvents();
    QWidget* client = QtWidgetsOf(*map)->Client();
    const world_map::PixelSize shown = map->GetScale().Size(map->Drawing().Size());
    const QImage picture =
        Rendered(map->Shown(), map->GetScale(), {0, 0, shown.width, shown.height});
    map->Close();
    PlainPicture bare(picture);
    bare.resize(client->size());
    PaintCount barePaints, mapPaints;
    bare.installEventFilter(&barePaints);
    client->installEventFilter(&mapPaints);
    bench::RunPaired(
        state,
        [&] {
            const double seconds = bench::SecondsOf([&] {
                bare.show();
                PaintedOnce(barePaints);
            });
            bare.hide();
            QCoreApplication::processEvents();
            return seconds;
        },
        [&] {
            const double seconds = bench::SecondsOf([&] {
                map->Open();
                PaintedOnce(mapPaints);
            });
            map->Close();
            QCoreApplication::processEvents();
            return seconds;
        });
    client->removeEventFilter(&mapPaints);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    gamewriter::GameDirectory game;
    gamewriter::WriteDemoGame(game.Root());
    game.Enter();

    const MessageBoxRecorder noPerson;
    TApplication app;
    auto* frame = new TFrameWindow(nullptr, "Zarvik", new TWindow(nullptr));
    map = new MapWindow(frame);
    map->Attr.W = kWidth;
    map->Attr.H = kHeight;
    app.SetMainWindow(frame);
    app.Start();
    app.RunUntilIdle();
    core::SaveSuffix suffix;
    QuestDocument document;
    if (!core::FindNewestSave(suffix) || !document.Load(suffix)) {
        std::fprintf(stderr, "The demo game's newest save game does not open.\n");
        return 1;
    }
    map->SaveGameShown(document);
    map->Open();
    map->Close();
    if (map->IsSchematic()) {
        std::fprintf(stderr, "%s\n", map->SchematicReason().c_str());
        return 1;
    }
    benchmark::RegisterBenchmark("MapPanStep", PanStep)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MapOpen", Open)->UseManualTime()->Unit(benchmark::kMicrosecond);
    return bench::RunBenchmarks(argc, argv,
                                {{"MapPanStep", "ratio", 2}, {"MapOpen", "ratio", 1.5}});
}
