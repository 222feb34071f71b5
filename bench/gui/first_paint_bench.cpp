// From program start to the first paint that shows the quest list, at every size of list,
// against the floor of a plain Qt main window of the same size that draws the same visible
// lines in the same fonts.
// Each iteration starts a new process (this program again, in one of its two child modes) and
// waits until the child reports its first paint through a pipe, so both sides pay for loading
// and starting Qt as a program does. The two run by turns.
#include "bench/support/paired.h"
#include "bench/support/quest_game.h"
#include "bench/support/run_benchmarks.h"
#include "core/cp1252.h"
#include "core/quest_reader.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "tests/support/game_directory.h"
#include "ui/draw_window.h"
#include "ui/zarvikapp.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace core;

extern char** environ;

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

constexpr const char* kChildOption = "--child=";
constexpr const char* kVisibleLines = "visible-lines.txt";
constexpr std::size_t kShownLines = 40;  // more than a 450-pixel window shows
constexpr int kFontPixels = 12;          // 9 points at 96 pixels per inch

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

int ReportFd = -1;

// Tells the parent how the child's start went and ends the child there: the teardown of the
// windows and of Qt is not part of the measure.
[[noreturn]] void Report(bool started) {
    const char code = started ? '0' : '1';
    const bool told = write(ReportFd, &code, 1) == 1;
    _exit(started && told ? 0 : 1);
}

// The floor: a plain window that draws the lines the view shows at first, read in Unicode from
// kVisibleLines, in the view's fonts and places: the title in bold underlined Arial, two line
// heights above the quest lines in Times New Roman.
class VisibleLines : public QWidget {
public:
    VisibleLines() {
        std::ifstream in(kVisibleLines);
        for (std::string line; std::getline(in, line);)
            lines_.push_back(QString::fromUtf8(line));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFont title("Arial");
        title.setPixelSize(kFontPixels);
        title.setBold(true);
        title.setUnderline(true);
        QFont text("Times New Roman");
        text.setPixelSize(kFontPixels);
        const QFontMetrics metrics(text);
        const int step = metrics.height();
        int y = 20;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            painter.setFont(i == 0 ? title : text);
            painter.drawText(i == 0 ? 50 : 20, y + metrics.ascent(), lines_[i]);
            y += i == 0 ? 2 * step : step;
        }
    }

private:
    std::vector<QString> lines_;
};

[[noreturn]] void BareQtChild() {
    int argc = 1;
    char name[] = "bare";
    char* argv[] = {name, nullptr};
    QApplication qt(argc, argv);
    QMainWindow frame;
    QWidget* client = new VisibleLines;
    frame.setCentralWidget(client);
    PaintWatch watch([] { return true; });
    client->installEventFilter(&watch);
    frame.move(75, 50);
    frame.resize(650, 450);
    frame.show();
    WaitFor(watch);
    Report(true);
}

[[noreturn]] void ZarvikChild() {
    const MessageBoxRecorder noPerson;  // a failed load must not wait for a click
    ZarvikApp app;
    if (!app.Start())
        Report(false);
    auto* view = static_cast<DrawWindow*>(app.GetMainWindow()->GetClientWindow());
    PaintWatch watch([view] { return !view->GetDocument().GetLines().empty(); });
    QtWidgetsOf(*view)->Client()->installEventFilter(&watch);
    WaitFor(watch);
    Report(noPerson.Boxes().empty());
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

// Zarvik and the plain window by turns, in the game directory.
void FirstPaint(benchmark::State& state, const fs::path& root) {
    fs::current_path(root);
    bench::RunPaired(
        state, [] { return TimeChild("lines"); }, [] { return TimeChild("zarvik"); });
}

// The lines the view shows before it is scrolled, in UTF-8, for the plain window.
bool WriteVisibleLines(const fs::path& root) {
    fs::current_path(root);
    const std::string suffix = bench::kQuestSuffix;
    if (!OpenSaveGame(".\\SAVES\\DKSAVE" + suffix + ".SAV", suffix))
        return false;
    QuestList lines{TitleLine()};
    AppendQuestLines(lines);
    std::ofstream out(root / kVisibleLines);
    for (std::size_t i = 0; i < std::min(lines.size(), kShownLines); ++i)
        out << Cp1252ToUtf8(lines[i]) << '\n';
    return static_cast<bool>(out);
}

[[noreturn]] void RunChild(const char* mode, int reportFd) {
    ReportFd = reportFd;
    if (std::strcmp(mode, "zarvik") == 0)
        ZarvikChild();
    BareQtChild();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strncmp(argv[1], kChildOption, std::strlen(kChildOption)) == 0)
        RunChild(argv[1] + std::strlen(kChildOption), std::atoi(argv[2]));

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The program remembers its game directory; not in the settings of whoever runs this.
    const gamewriter::GameDirectory settings;
    setenv("XDG_CONFIG_HOME", settings.Root().c_str(), 1);
    std::vector<std::unique_ptr<gamewriter::GameDirectory>> games;
    for (const int events : bench::kEventCounts) {
        games.push_back(std::make_unique<gamewriter::GameDirectory>());
        const fs::path root = games.back()->Root();
        bench::WriteQuestGame(root, events);
        if (!WriteVisibleLines(root))
            return 1;
        benchmark::RegisterBenchmark(("FirstPaint/" + std::to_string(events)).c_str(),
                                     [root](benchmark::State& state) { FirstPaint(state, root); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return bench::RunBenchmarks(argc, argv, {{"FirstPaint", "ratio", 1.2}});
}
