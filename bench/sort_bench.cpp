// The sort of 200 save files of 64 KiB against its floor in the same run, the two by turns: the
// same files copied out and back, each copy synced and read back against its source from the
// disk before the deletes that rely on it, as the sort proves its copies. For comparison the
// sort against plain copies and against copies synced only, and what syncing costs plain
// copies.
#include "bench/support/paired.h"
#include "bench/support/run_benchmarks.h"
#include "core/sorter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace core;

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 200;
constexpr std::size_t kFileSize = 64 * 1024;

// Two characters after DKSAVE keep every name within eight.
std::string SlotName(int slot) {
    const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return std::string("DKSAVE") + digits[slot / 36] + digits[slot % 36] + ".SAV";
}

// A game directory with the save files in SAVES, made the current directory while it lives.
class BenchGame {
public:
    BenchGame() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "zarvik-bench-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directory(root_ / "SAVES");
        std::mt19937 random(kFiles);
        std::string bytes(kFileSize, '\0');
        for (int slot = 0; slot < kFiles; ++slot) {
            for (char& byte : bytes)
                byte = static_cast<char>(random());
            const fs::path path = root_ / "SAVES" / SlotName(slot);
            WriteFile(path, bytes);
            // Scrambled stamps, a minute apart, so the sort has real work.
            const std::time_t when =
                1700000000 + 60 * static_cast<std::time_t>(slot * 7919 % kFiles);
            const timespec times[2] = {{when, 0}, {when, 0}};
            utimensat(AT_FDCWD, path.c_str(), times, 0);
        }
        fs::current_path(root_);
    }
    ~BenchGame() {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    static void WriteFile(const fs::path& path, const std::string& bytes) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            std::perror(path.c_str());
        close(fd);
    }

private:
    fs::path previous_;
    fs::path root_;
};

// How the floors make their copies durable before the deletes that follow them.
enum class Durability {
    None,              // left to the page cache
    SyncfsPerStep,     // one syncfs before each delete: the batch form
    FsyncEachCopy,     // each copy's bytes, then its folder once before each delete, as the sort
    FsyncAndReadBack,  // that, and each copy read back from the disk against its source
};

bool Synced(Durability durability) {
    return durability == Durability::FsyncEachCopy || durability == Durability::FsyncAndReadBack;
}

void SyncFolder(const char* folder) {
    const int fd = open(folder, O_RDONLY | O_DIRECTORY);
    fsync(fd);
    close(fd);
}

// Into a new file: overwriting in place would make the file system flush on close.
void PlainCopy(const fs::path& from, const fs::path& to, std::vector<char>& buffer,
               Durability durability) {
    const int in = open(from.c_str(), O_RDONLY);
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ssize_t got = 0;
    while ((got = read(in, buffer.data(), buffer.size())) > 0)
        if (write(out, buffer.data(), static_cast<std::size_t>(got)) != got)
            break;
    if (Synced(durability))
        fsync(out);
    close(in);
    close(out);
}

// Fills the block unless the file ends first; the bytes read.
ssize_t ReadBlock(int fd, std::vector<char>& block) {
    std::size_t done = 0;
    for (ssize_t got = 1; got > 0 && done < block.size(); done += static_cast<std::size_t>(got))
        if ((got = read(fd, block.data() + done, block.size() - done)) < 0)
            return -1;
    return static_cast<ssize_t>(done);
}

// Opened with what the system keeps of the file dropped, so that the disk is read.
int OpenFromDisk(const fs::path& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    return fd;
}

// Both files read whole and compared, as the sort reads a copy back against its source.
bool SameBytes(const fs::path& one, const fs::path& other, std::vector<char>& block,
               std::vector<char>& otherBlock) {
    const int a = OpenFromDisk(one);
    const int b = OpenFromDisk(other);
    bool same = a >= 0 && b >= 0;
    for (ssize_t got = 1; same && got > 0;) {
        got = ReadBlock(a, block);
        same = got >= 0 && got == ReadBlock(b, otherBlock) &&
               std::equal(block.begin(), block.begin() + got, otherBlock.begin());
    }
    close(a);
    close(b);
    return same;
}

void SyncBeforeDelete(Durability durability, const char* copiedInto) {
    if (Synced(durability))
        SyncFolder(copiedInto);
    if (durability != Durability::SyncfsPerStep)
        return;
    const int fd = open(".", O_RDONLY | O_DIRECTORY);
    syncfs(fd);
    close(fd);
}

// Each copy read back against its source where the floor proves its copies; false when one
// differs.
bool ReadBack(Durability durability, const fs::path& from, const fs::path& into,
              std::vector<char>& buffer, std::vector<char>& other) {
    if (durability != Durability::FsyncAndReadBack)
        return true;
    for (int slot = 0; slot < kFiles; ++slot)
        if (!SameBytes(from / SlotName(slot), into / SlotName(slot), buffer, other))
            return false;
    return true;
}

// Out to the game directory and back, removing the originals and then the copies, as the sort
// must.
bool CopyOutAndBack(std::vector<char>& buffer, std::vector<char>& other, Durability durability) {
    for (int slot = 0; slot < kFiles; ++slot)
        PlainCopy(fs::path("SAVES") / SlotName(slot), SlotName(slot), buffer, durability);
    SyncBeforeDelete(durability, ".");
    if (!ReadBack(durability, "SAVES", ".", buffer, other))
        return false;
    for (int slot = 0; slot < kFiles; ++slot)
        unlink((fs::path("SAVES") / SlotName(slot)).c_str());
    for (int slot = 0; slot < kFiles; ++slot)
        PlainCopy(SlotName(slot), fs::path("SAVES") / SlotName(slot), buffer, durability);
    SyncBeforeDelete(durability, "SAVES");
    if (!ReadBack(durability, ".", "SAVES", buffer, other))
        return false;
    for (int slot = 0; slot < kFiles; ++slot)
        unlink(SlotName(slot).c_str());
    if (Synced(durability))
        SyncFolder(".");
    return true;
}

bench::TimedRun Copies(std::vector<char>& buffer, std::vector<char>& other, Durability durability) {
    return [&buffer, &other, durability] {
        bool copied = false;
        const double seconds =
            bench::SecondsOf([&] { copied = CopyOutAndBack(buffer, other, durability); });
        return copied ? seconds : -1;
    };
}

bench::TimedRun Sort() {
    return [] {
        bool sorted = false;
        const double seconds = bench::SecondsOf([&] { sorted = SortSaveGames(); });
        return sorted ? seconds : -1;
    };
}

// The first against its floor by turns, on the same files.
void Paired(benchmark::State& state, Durability floor, std::optional<Durability> measured) {
    BenchGame game;
    std::vector<char> buffer(kFileSize);
    std::vector<char> other(kFileSize);
    bench::RunPaired(state, Copies(buffer, other, floor),
                     measured ? Copies(buffer, other, *measured) : Sort());
}

// The sort against copies synced and read back as it proves them: the goal.
void SortOverProvenCopies(benchmark::State& state) {
    Paired(state, Durability::FsyncAndReadBack, std::nullopt);
}

// For comparison: the sort against plain copies and copies synced only, and what syncing and
// reading back cost plain copies.
void SortOverPlainCopies(benchmark::State& state) {
    Paired(state, Durability::None, std::nullopt);
}

void SortOverSyncedCopies(benchmark::State& state) {
    Paired(state, Durability::FsyncEachCopy, std::nullopt);
}

void SyncfsBeforeEachDeleteOverPlainCopies(benchmark::State& state) {
    Paired(state, Durability::None, Durability::SyncfsPerStep);
}

void FsyncEachCopyOverPlainCopies(benchmark::State& state) {
    Paired(state, Durability::None, Durability::FsyncEachCopy);
}

void ReadBackOverSyncedCopies(benchmark::State& state) {
    Paired(state, Durability::FsyncEachCopy, Durability::FsyncAndReadBack);
}

BENCHMARK(SortOverProvenCopies)->Name("Sort/200")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SortOverPlainCopies)
    ->Name("SortOverPlainCopies/200")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SortOverSyncedCopies)
    ->Name("SortOverSyncedCopies/200")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SyncfsBeforeEachDeleteOverPlainCopies)
    ->Name("SyncfsCopiesOverPlain/200")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FsyncEachCopyOverPlainCopies)
    ->Name("FsyncCopiesOverPlain/200")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBackOverSyncedCopies)
    ->Name("ReadBackOverSyncedCopies/200")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, {{"Sort", "ratio", 1.5}});
}
