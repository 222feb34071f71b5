// SortSaveGames: copy the save files out, delete them, copy them back newest first, clean up;
// one sort per game directory at a time.
#include "core/sorter.h"

#include "core/dos_file_name.h"
#include "core/last_error.h"
#include "core/sort_table.h"
#include "platform/crt/command_interpreter.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/directory_lock.h"
#include "platform/crt/directory_sync.h"
#include "platform/crt/free_space.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kSaveDirectory = ".\\SAVES";
constexpr std::string_view kGameDirectory = ".";
constexpr std::string_view kSaveFiles = ".\\SAVES\\DKSAVE*.??V";
constexpr std::string_view kScratchFiles = ".\\DKSAVE*.??V";
// Held for the whole sort: an 8.3 name, which FAT keeps as it is, that no save pattern matches.
constexpr std::string_view kLockFile = ".\\ZARVIK.LCK";
constexpr std::int64_t kSpaceMargin = 2048;

constexpr const char* kCopyOutLine = "COPY .\\SAVES\\DKSAVE*.??V > NUL";
constexpr const char* kDeleteSavesLine = "DEL .\\SAVES\\DKSAVE*.??V > NUL";
constexpr const char* kDeleteScratchLine = "DEL .\\DKSAVE*.??V > NUL";

constexpr const char* kNoSaveGames = "No save games found in directory .\\SAVES\\\n";
constexpr const char* kNotEnoughSpace = "Not enough disk space to sort.\n(%lld bytes are needed)";
constexpr const char* kCannotCopy = "Unable to invoke command interpreter to copy files.";
constexpr const char* kCannotCopyCommand =
    "Unable to invoke command interpreter to copy files.\n(command: %s)";
constexpr const char* kCannotRemove = "Unable to invoke command interpreter to remove files.";
constexpr const char* kScratchInTheWay =
    "Can't sort: the game directory already holds save files (.\\DKSAVE*.??V).\n"
    "These may be your only copies of those save games: copy any that are missing back into "
    ".\\SAVES\\ first, then move them away and sort again.";
constexpr const char* kTooManySaves = "Can't sort: more than 200 save files in .\\SAVES\\";
constexpr const char* kNotDosName = "Can't sort: .\\SAVES\\%s is not a DOS file name.";
constexpr const char* kSortRunning =
    "Can't sort: another sort of this game directory is running. Try again when it has ended.";
constexpr const char* kNoLock = "Can't sort: .\\ZARVIK.LCK cannot be made in the game directory.";

// The recorded files and the sum of their sizes, wide enough that 200 large files cannot
// overflow it into a negative need.
struct Table {
    std::vector<SortEntry> entries;
    std::int64_t byteTotal = 0;
};

template <typename Value> std::string Formatted(const char* format, Value value) {
    const int size = std::snprintf(nullptr, 0, format, value);
    std::string text(static_cast<std::size_t>(std::max(size, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, value);
    return text;
}

bool Fail(std::string message) {
    SetLastError(std::move(message));
    return false;
}

std::string CopyBackLine(const SortEntry& entry) {
    return "COPY .\\" + entry.name + " .\\SAVES\\" + entry.name + " > NUL";
}

// The recorded files as a DEL may delete them: only while they stand exactly so.
std::vector<crt::FoundFile> Checked(const Table& table) {
    std::vector<crt::FoundFile> checked;
    for (const SortEntry& entry : table.entries)
        checked.push_back({entry.name, {entry.date, entry.time}, entry.size});
    return checked;
}

bool Run(std::string_view line) {
    return crt::RunCommandLine(line) == 0;
}

bool RunDeleting(std::string_view line, const Table& table) {
    return crt::RunCommandLine(line, Checked(table)) == 0;
}

// Copies left in the game directory would be overwritten by the copy-out and deleted at the
// end; they may be the only copies a crashed earlier run left behind.
bool ScratchAreaIsFree() {
    return crt::FindFiles(kScratchFiles).empty() || Fail(kScratchInTheWay);
}

// Every match must fit the table: no more than it holds, and names that can stand in a
// command line. Nothing is recorded from a directory that does not fit whole.
bool Collect(Table& table) {
    const std::vector<crt::FoundFile> found = crt::FindFiles(kSaveFiles);
    if (found.empty())
        return Fail(kNoSaveGames);
    if (found.size() > kSortEntryLimit)
        return Fail(kTooManySaves);
    for (const crt::FoundFile& file : found) {
        if (!IsDosFileName(file.name))
            return Fail(Formatted(kNotDosName, file.name.c_str()));
        table.entries.push_back({file.name, file.stamp.date, file.stamp.time, file.size});
        table.byteTotal += static_cast<std::int64_t>(file.size);
    }
    return true;
}

// A file takes whole clusters, so each copy needs its size rounded up to the next one.
std::int64_t SpaceTaken(const Table& table, std::int64_t clusterBytes) {
    std::int64_t taken = 0;
    for (const SortEntry& entry : table.entries) {
        const auto size = static_cast<std::int64_t>(entry.size);
        taken += (size + clusterBytes - 1) / clusterBytes * clusterBytes;
    }
    return taken;
}

bool EnoughSpace(const Table& table) {
    const crt::FreeSpace space = crt::QueryFreeSpace();
    const bool queried = space.sectorsPerCluster != crt::kFreeSpaceFailed;
    const std::int64_t clusterBytes =
        std::max<std::int64_t>(1, std::int64_t{space.sectorsPerCluster} * space.bytesPerSector);
    const std::int64_t needed =
        (queried ? SpaceTaken(table, clusterBytes) : table.byteTotal) + kSpaceMargin;
    const double freeBytes = static_cast<double>(space.freeClusters) *
                             static_cast<double>(space.sectorsPerCluster) *
                             static_cast<double>(space.bytesPerSector);
    const bool enough = queried && space.freeClusters > table.entries.size() &&
                        static_cast<double>(needed) < freeBytes;
    return enough || Fail(Formatted(kNotEnoughSpace, static_cast<long long>(needed)));
}

bool IsRecorded(const crt::FoundFile& file, const SortEntry& entry) {
    return file.name == entry.name && file.size == entry.size &&
           file.stamp == crt::DosStamp{entry.date, entry.time};
}

bool AnyIsRecorded(const std::vector<crt::FoundFile>& files, const SortEntry& entry) {
    return std::any_of(files.begin(), files.end(),
                       [&](const crt::FoundFile& file) { return IsRecorded(file, entry); });
}

bool EveryEntryStandsIn(std::string_view pattern, const Table& table) {
    const std::vector<crt::FoundFile> files = crt::FindFiles(pattern);
    return std::all_of(table.entries.begin(), table.entries.end(),
                       [&](const SortEntry& entry) { return AnyIsRecorded(files, entry); });
}

// Before the originals go: the game directory must hold an intact copy of every entry, and
// ".\SAVES\" nothing the table does not know (a save the game wrote while the sort ran).
bool CopiesAreComplete(const Table& table) {
    const std::vector<crt::FoundFile> saves = crt::FindFiles(kSaveFiles);
    const bool everySaveRecorded =
        std::all_of(saves.begin(), saves.end(), [&](const crt::FoundFile& save) {
            return std::any_of(table.entries.begin(), table.entries.end(),
                               [&](const SortEntry& entry) { return IsRecorded(save, entry); });
        });
    return (EveryEntryStandsIn(kScratchFiles, table) && everySaveRecorded) || Fail(kCannotCopy);
}

// The copies' bytes reached the disk as they were made; their names must be there as well
// before the delete that follows, or a power cut could take them with the files they stand for.
bool NamesOnTheDisk(std::string_view directory) {
    return crt::SyncDirectory(directory) || Fail(kCannotCopy);
}

bool CopyOut() {
    return Run(kCopyOutLine) || Fail(kCannotCopy);
}

bool DeleteSaves(const Table& table) {
    return RunDeleting(kDeleteSavesLine, table) || Fail(kCannotRemove);
}

// The entries behind the first that fails stay in the game directory only.
bool CopyBack(const Table& table) {
    for (const SortEntry& entry : table.entries) {
        const std::string line = CopyBackLine(entry);
        if (!Run(line))
            return Fail(Formatted(kCannotCopyCommand, line.c_str()));
    }
    return true;
}

bool DeleteScratch(const Table& table) {
    return RunDeleting(kDeleteScratchLine, table) || Fail(kCannotRemove);
}

// A run that failed before any original was deleted leaves copies that are mere duplicates;
// they would block the next sort, so they go, keeping LastError of the step that failed.
bool RemoveDuplicateCopies(const Table& table) {
    if (EveryEntryStandsIn(kSaveFiles, table)) {
        const std::string reason = LastError();
        RunDeleting(kDeleteScratchLine, table);
        SetLastError(reason);
    }
    return false;
}

// Steps 1 and 2, and the refusals before them: nothing on the disk changes.
bool Plan(Table& table) {
    return ScratchAreaIsFree() && Collect(table) && EnoughSpace(table);
}

}  // namespace

bool SortSaveGames() {
    const crt::DirectoryLock lock = crt::DirectoryLock::Take(kLockFile);
    if (lock.fault() != crt::FileFault::None)
        return Fail(lock.fault() == crt::FileFault::InUse ? kSortRunning : kNoLock);
    // Only now: a temporary left in the game directory can no longer be another sort's.
    crt::RemoveLeftoverCopies(kGameDirectory);
    crt::RemoveLeftoverCopies(kSaveDirectory);
    Table table;
    if (!Plan(table))
        return false;
    if (!CopyOut())
        return RemoveDuplicateCopies(table);
    ExchangeSort(table.entries);
    if (!CopiesAreComplete(table) || !NamesOnTheDisk(kGameDirectory) || !DeleteSaves(table))
        return RemoveDuplicateCopies(table);
    return CopyBack(table) && NamesOnTheDisk(kSaveDirectory) && DeleteScratch(table);
}

bool SortCommandLines(std::vector<std::string>& lines) {
    Table table;
    if (!Plan(table))
        return false;
    ExchangeSort(table.entries);
    lines = {kCopyOutLine, kDeleteSavesLine};
    for (const SortEntry& entry : table.entries)
        lines.push_back(CopyBackLine(entry));
    lines.push_back(kDeleteScratchLine);
    return true;
}
