// SortSaveGames: copy the save files out, delete them, copy them back newest first, clean up.
#include "core/sorter.h"

#include "core/dos_file_name.h"
#include "core/last_error.h"
#include "core/sort_table.h"
#include "platform/crt/command_interpreter.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/free_space.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kSaveFiles = ".\\SAVES\\DKSAVE*.??V";
constexpr std::string_view kScratchFiles = ".\\DKSAVE*.??V";
constexpr std::int64_t kSpaceMargin = 2048;

constexpr const char* kCopyOutLine = "COPY .\\SAVES\\DKSAVE*.??V > NUL";
constexpr const char* kDeleteSavesLine = "DEL .\\SAVES\\DKSAVE*.??V > NUL";
constexpr const char* kDeleteScratchLine = "DEL .\\DKSAVE*.??V > NUL";

constexpr const char* kNoSaveGames = "No save games found in directory .\\SAVES\\\n";
constexpr const char* kNotEnoughSpace = "Not enough disk space to sort.\n(%ld bytes are needed)";
constexpr const char* kCannotCopy = "Unable to invoke command interpreter to copy files.";
constexpr const char* kCannotCopyCommand =
    "Unable to invoke command interpreter to copy files.\n(command: %s)";
constexpr const char* kCannotRemove = "Unable to invoke command interpreter to remove files.";
constexpr const char* kScratchInTheWay =
    "Can't sort: the game directory already holds save files (.\\DKSAVE*.??V).\n"
    "Move them away and sort again.";
constexpr const char* kTooManySaves = "Can't sort: more than 200 save files in .\\SAVES\\";
constexpr const char* kNotDosName = "Can't sort: .\\SAVES\\%s is not a DOS file name.";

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

bool Run(std::string_view line) {
    return crt::RunCommandLine(line) == 0;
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
        table.byteTotal += file.size;
    }
    return true;
}

bool EnoughSpace(const Table& table) {
    const std::int64_t needed = table.byteTotal + kSpaceMargin;
    const crt::FreeSpace space = crt::QueryFreeSpace();
    const double freeBytes = static_cast<double>(space.freeClusters) *
                             static_cast<double>(space.sectorsPerCluster) *
                             static_cast<double>(space.bytesPerSector);
    const bool enough = space.sectorsPerCluster != crt::kFreeSpaceFailed &&
                        space.freeClusters > table.entries.size() &&
                        static_cast<double>(needed) < freeBytes;
    return enough || Fail(Formatted(kNotEnoughSpace, static_cast<long>(needed)));
}

bool IsRecorded(const crt::FoundFile& file, const SortEntry& entry) {
    return file.name == entry.name && file.size == entry.size &&
           file.stamp == crt::DosStamp{entry.date, entry.time};
}

bool AnyIsRecorded(const std::vector<crt::FoundFile>& files, const SortEntry& entry) {
    return std::any_of(files.begin(), files.end(),
                       [&](const crt::FoundFile& file) { return IsRecorded(file, entry); });
}

// Before the originals go: the game directory must hold an intact copy of every entry, and
// ".\SAVES\" nothing the table does not know (a save the game wrote while the sort ran).
bool CopiesAreComplete(const Table& table) {
    const std::vector<crt::FoundFile> copies = crt::FindFiles(kScratchFiles);
    const std::vector<crt::FoundFile> saves = crt::FindFiles(kSaveFiles);
    const bool everyEntryCopied =
        std::all_of(table.entries.begin(), table.entries.end(),
                    [&](const SortEntry& entry) { return AnyIsRecorded(copies, entry); });
    const bool everySaveRecorded =
        std::all_of(saves.begin(), saves.end(), [&](const crt::FoundFile& save) {
            return std::any_of(table.entries.begin(), table.entries.end(),
                               [&](const SortEntry& entry) { return IsRecorded(save, entry); });
        });
    return (everyEntryCopied && everySaveRecorded) || Fail(kCannotCopy);
}

bool CopyOut() {
    return Run(kCopyOutLine) || Fail(kCannotCopy);
}

bool DeleteSaves() {
    return Run(kDeleteSavesLine) || Fail(kCannotRemove);
}

// The entries behind the first that fails stay in the game directory only.
bool CopyBack(const Table& table) {
    for (const SortEntry& entry : table.entries) {
        const std::string line = "COPY .\\" + entry.name + " .\\SAVES\\" + entry.name + " > NUL";
        if (!Run(line))
            return Fail(Formatted(kCannotCopyCommand, line.c_str()));
    }
    return true;
}

bool DeleteScratch() {
    return Run(kDeleteScratchLine) || Fail(kCannotRemove);
}

}  // namespace

bool SortSaveGames() {
    Table table;
    if (!ScratchAreaIsFree() || !Collect(table) || !EnoughSpace(table) || !CopyOut())
        return false;
    ExchangeSort(table.entries);
    return CopiesAreComplete(table) && DeleteSaves() && CopyBack(table) && DeleteScratch();
}
