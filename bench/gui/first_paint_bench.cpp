// From program start to the first paint that shows the quest list of the largest demo save
// game, against the floor of a bare Qt main window of the same size reaching its first paint.
// Each iteration starts a new process (this program again, in one of its two child modes) and
// waits until the child reports its first paint through a pipe, so both sides pay for loading
// and starting Qt as a program does. The two run by turns.
#include "bench/support/paired.h"
#include "bench/support/run_benchmarks.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "tests/support/demo_game.h"
#include "tests/support/game_writer.h"
#include "ui/draw_window.h"
#include "ui/zarvikapp.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kChildOption = "--child=";

// Notes the first paint of a widget for which the condition holds.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<bool()> ready) : Ready(std::move(ready)) {}
    bool Painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && Ready())
            Painted = true;
        return false;
    }

private:
    std::function<bool()> Ready;
};

void WaitFor(const PaintWatch& watch) {
    while (!watch.Painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// For comparison only: the least a window must do to show text, one line in each font.
class TwoLines : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFont title("Arial");
        title.setPixelSize(12);
        title.setBold(true);
        painter.setFont(title);
        painter.drawText(50, 32, "Quests for DKSAVE3.SAV");
        QFont text("Times New Roman");
        text.setPixelSize(12);
        painter.setFont(text);
        painter.drawText(20, 62, "  1: Return Stolen Chalice to Hanseatic League at Kassel");
    }
};

int BareQtChild(bool withText) {
    int argc = 1;
    char name[] = "bare";
    char* argv[] = {name, nullptr};
    QApplication qt(argc, argv);
    QMainWindow frame;
    QWidget* client = withText ? new TwoLines : new QWidget;
    frame.setCentralWidget(client);
    PaintWatch watch([] { return true; });
    client->installEventFilter(&watch);
    frame.move(75, 50);
    frame.resize(650, 450);
    frame.show();
    WaitFor(watch);
    return 0;
}

int ZarvikChild() {
    const MessageBoxRecorder noPerson;  // a failed load must not wait for a click
    ZarvikApp app;
    if (!app.Start())
        return 1;
    auto* view = static_cast<DrawWindow*>(app.GetMainWindow()->GetClientWindow());
    PaintWatch watch([view] { return !view->GetQuestList().empty(); });
    QtWidgetsOf(*view)->Client()->installEventFilter(&watch);
    WaitFor(watch);
    return noPerson.Boxes().empty() ? 0 : 1;
}

// Runs a child and returns the seconds until it reported its first paint; < 0 on failure.
double TimeChild(const char* mode) {
    int report[2];
    if (pipe(report) != 0)
        return -1;
    const std::string option = std::string(kChildOption) + mode;
    const std::string fd = std::to_string(report[1]);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, const_cast<char*>(option.c_str()), const_cast<char*>(fd.c_str()),
                    nullptr};
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, nullptr, nullptr, argv, environ);
    close(report[1]);
    char done = 0;
    const bool reported = spawned == 0 && read(report[0], &done, 1) == 1 && done == '0';
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    close(report[0]);
    int status = 0;
    if (spawned == 0)
        waitpid(child, &status, 0);
    return reported ? seconds : -1;
}

// Zarvik and a bare window by turns; the bare window with two lines of text only for comparison.
void FirstPaint(benchmark::State& state, const char* floor) {
    bench::RunPaired(
        state, [&] { return TimeChild(floor); }, [] { return TimeChild("zarvik"); });
}

void FirstPaintOverBareWindow(benchmark::State& state) {
    FirstPaint(state, "bare");
}
BENCHMARK(FirstPaintOverBareWindow)
    ->Name("FirstPaint/demo")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void FirstPaintOverTwoLines(benchmark::State& state) {
    FirstPaint(state, "text");
}
BENCHMARK(FirstPaintOverTwoLines)
    ->Name("FirstPaintOverTwoLines/demo")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int RunChild(const char* mode, int reportFd) {
    const int result = std::strcmp(mode, "zarvik") == 0
                           ? ZarvikChild()
                           : BareQtChild(std::strcmp(mode, "text") == 0);
    const char code = result == 0 ? '0' : '1';
    if (write(reportFd, &code, 1) != 1)
        return 1;
    _exit(result);  // the teardown is not part of the measure
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strncmp(argv[1], kChildOption, std::strlen(kChildOption)) == 0)
        return RunChild(argv[1] + std::strlen(kChildOption), std::atoi(argv[2]));

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    gamewriter::GameDirectory game;
    gamewriter::WriteDemoGame(game.Root());
    game.Enter();

    return bench::RunBenchmarks(argc, argv, {{"FirstPaint", "ratio", 1.2}});
}
