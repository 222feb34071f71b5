// The game writing a save in place, in pieces, at a random moment of a sort: how often its write
// is lost. No check can guard the moment between a save's last check and its delete, so this
// is a figure to report, not a goal: "kept" counts the runs whose save holds every piece the
// game wrote, "stopped" those where the sort stopped and said so, "lost" the others.
#include "bench/support/run_benchmarks.h"
#include "core/sorter.h"
#include "platform/crt/command_interpreter.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/support/player_saves.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

using namespace core;

namespace {

namespace fs = std::filesystem;

constexpr int kSaves = 20;
constexpr int kPieces = 8;
constexpr auto kBetweenPieces = std::chrono::microseconds(500);
const fs::path kWritten = fs::path("SAVES") / "DKSAVE03.SAV";

std::string BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's write, once told to start: the save's bytes anew, of the same size, piece by piece
// into the file as it stands (or cut to nothing first), with pauses between the pieces.
[[noreturn]] void WriteInPieces(int start, std::chrono::microseconds after,
                                const std::string& bytes, bool truncating) {
    char go = 0;
    if (read(start, &go, 1) != 1)
        _exit(1);
    std::this_thread::sleep_for(after);
    const int fd = open(kWritten.c_str(), O_WRONLY | O_CREAT | (truncating ? O_TRUNC : 0), 0644);
    const std::size_t piece = (bytes.size() + kPieces - 1) / kPieces;
    for (std::size_t at = 0; fd >= 0 && at < bytes.size(); at += piece) {
        if (pwrite(fd, bytes.data() + at, std::min(piece, bytes.size() - at),
                   static_cast<off_t>(at)) < 0)
            break;
        std::this_thread::sleep_for(kBetweenPieces);
    }
    close(fd);
    _exit(0);
}

// A game directory of its own, the current directory while it lives.
class RaceGame {
public:
    RaceGame() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "zarvik-race-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::current_path(root_);
    }
    ~RaceGame() {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    RaceGame(const RaceGame&) = delete;
    RaceGame& operator=(const RaceGame&) = delete;

    void Fresh() {
        for (const fs::directory_entry& entry : fs::directory_iterator(root_))
            fs::remove_all(entry.path());
        WritePlayerSaves(root_ / "SAVES", kSaves);
    }

private:
    fs::path previous_;
    fs::path root_;
};

// The points at which a whole sort asks the command seam, each a moment to start the game's
// write at, so that the moments follow the sort's steps however fast the disk is.
int PointsOfASort(RaceGame& game) {
    game.Fresh();
    int points = 0;
    crt::SetCommandFaultForTests([&](const crt::CommandEvent&) { return ++points, false; });
    SortSaveGames();
    crt::SetCommandFaultForTests(nullptr);
    return points;
}

void GameWritesDuringTheSort(benchmark::State& state, bool truncating) {
    RaceGame game;
    std::mt19937 random(2027);
    std::uniform_int_distribution<int> point(0, PointsOfASort(game) - 1);
    std::uniform_int_distribution<long> after(0, 2000);
    double kept = 0, stopped = 0, lost = 0;
    for (auto _ : state) {
        game.Fresh();
        std::string newest = BytesOf(kWritten);
        for (char& byte : newest)
            byte = static_cast<char>(~byte);
        int start[2];
        if (pipe(start) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const std::chrono::microseconds delay(after(random));
        const pid_t writer = fork();
        if (writer == 0)
            WriteInPieces(start[0], delay, newest, truncating);
        const int startAt = point(random);
        int reached = 0;
        crt::SetCommandFaultForTests([&](const crt::CommandEvent&) {
            if (reached++ == startAt)
                (void)!write(start[1], "g", 1);
            return false;
        });
        const bool sorted = SortSaveGames();
        crt::SetCommandFaultForTests(nullptr);
        if (reached <= startAt)
            (void)!write(start[1], "g", 1);  // the sort stopped before that point
        waitpid(writer, nullptr, 0);
        close(start[0]);
        close(start[1]);
        const bool whole = BytesOf(kWritten) == newest;
        kept += whole ? 1 : 0;
        stopped += sorted ? 0 : 1;
        lost += whole ? 0 : 1;
    }
    state.counters["kept"] = kept;
    state.counters["stopped"] = stopped;
    state.counters["lost"] = lost;
}

void InPlace(benchmark::State& state) {
    GameWritesDuringTheSort(state, false);
}

void CutFirst(benchmark::State& state) {
    GameWritesDuringTheSort(state, true);
}

BENCHMARK(InPlace)->Name("GameWritesInPlace/20")->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(CutFirst)->Name("GameWritesCutFirst/20")->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, {});
}
