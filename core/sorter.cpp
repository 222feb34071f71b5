// SortSaveGames: copy the save files out, delete them, copy them back newest first, clean up.
// One sort per game directory at a time; a save is deleted only while it is the very file
// recorded and its copy is proven by its bytes, and a sort that cannot end puts every save it
// deleted back.
#include "core/sorter.h"

#include "core/dos_file_name.h"
#include "core/last_error.h"
#include "core/sort_messages.h"
#include "core/sort_table.h"
#include "platform/crt/command_interpreter.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/directory_lock.h"
#include "platform/crt/directory_sync.h"
#include "platform/crt/file_compare.h"
#include "platform/crt/file_identity.h"
#include "platform/crt/file_move.h"
#include "platform/crt/file_removal.h"
#include "platform/crt/free_space.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {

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

// What a run records of one save beside its table entry.
struct Save {
    crt::FileIdentity original;             // as it stood in .\SAVES\ when collected
    bool deleted = false;                   // by this run
    std::optional<crt::FileIdentity> back;  // the copy made back in .\SAVES\, once made
    bool backProven = false;                // ... and read back as its copy
};

// The recorded files and the sum of their sizes, and the copies this run made in the game
// directory, by name.
struct Run {
    std::vector<SortEntry> entries;
    std::int64_t byteTotal = 0;
    std::map<std::string, Save> saves;
    std::map<std::string, crt::FileIdentity> copies;
};

bool Fail(std::string message) {
    SetLastError(std::move(message));
    return false;
}

std::string InSaves(const std::string& name) {
    return ".\\SAVES\\" + name;
}

std::string InGameDirectory(const std::string& name) {
    return ".\\" + name;
}

std::string CopyBackLine(const SortEntry& entry) {
    return "COPY .\\" + entry.name + " .\\SAVES\\" + entry.name + " > NUL";
}

// Copies left in the game directory would be overwritten by the copy-out and deleted at the
// end; they may be the only copies a crashed earlier run left behind.
bool ScratchAreaIsFree() {
    return crt::FindFiles(kScratchFiles).empty() || Fail(ScratchInTheWayText());
}

// Every match must fit the table: no more than it holds, and names that can stand in a
// command line. Nothing is recorded from a directory that does not fit whole.
bool Collect(Run& run) {
    const std::vector<crt::FoundFile> found = crt::FindFiles(kSaveFiles);
    if (found.empty())
        return Fail(NoSaveGamesText());
    if (found.size() > kSortEntryLimit)
        return Fail(TooManySavesText());
    for (const crt::FoundFile& file : found) {
        if (!IsDosFileName(file.name))
            return Fail(NotDosNameText(file.name));
        const std::optional<crt::FileIdentity> identity = crt::IdentifyFile(InSaves(file.name));
        if (!identity)
            return Fail(ChangedText(InSaves(file.name)));
        run.entries.push_back({file.name, file.stamp.date, file.stamp.time, identity->size});
        run.saves[file.name].original = *identity;
        run.byteTotal += static_cast<std::int64_t>(identity->size);
    }
    return true;
}

// A file takes whole clusters, so each copy needs its size rounded up to the next one.
std::int64_t SpaceTaken(const Run& run, std::int64_t clusterBytes) {
    std::int64_t taken = 0;
    for (const SortEntry& entry : run.entries) {
        const auto size = static_cast<std::int64_t>(entry.size);
        taken += (size + clusterBytes - 1) / clusterBytes * clusterBytes;
    }
    return taken;
}

// A file system that tells no figure cannot be checked: a copy that finds it full stops the
// sort then, before any delete.
bool EnoughSpace(const Run& run) {
    const crt::FreeSpace space = crt::QueryFreeSpace();
    if (space.sectorsPerCluster == crt::kFreeSpaceUnknown)
        return true;
    const bool queried = space.sectorsPerCluster != crt::kFreeSpaceFailed;
    const std::int64_t clusterBytes =
        std::max<std::int64_t>(1, std::int64_t{space.sectorsPerCluster} * space.bytesPerSector);
    const std::int64_t needed =
        (queried ? SpaceTaken(run, clusterBytes) : run.byteTotal) + kSpaceMargin;
    const double freeBytes = static_cast<double>(space.freeClusters) *
                             static_cast<double>(space.sectorsPerCluster) *
                             static_cast<double>(space.bytesPerSector);
    const bool enough = queried && space.freeClusters > run.entries.size() &&
                        static_cast<double>(needed) < freeBytes;
    return enough || Fail(NotEnoughSpaceText(needed));
}

// A save that could be copied out but not deleted, or not written again, would be stranded
// half-way: the sort refuses it before the first copy.
bool EverySaveRemovable(const Run& run) {
    for (const SortEntry& entry : run.entries) {
        const crt::FileFault fault = crt::CheckRemovable(InSaves(entry.name));
        if (fault != crt::FileFault::None)
            return Fail(NotRemovableText(InSaves(entry.name), fault));
    }
    return true;
}

// The refusals and steps 1 and 2: nothing on the disk changes.
bool Plan(Run& run) {
    return ScratchAreaIsFree() && Collect(run) && EnoughSpace(run) && EverySaveRemovable(run);
}

// The copies' bytes reached the disk as they were made; their names must be there as well
// before a delete that relies on them.
bool NamesOnTheDisk(std::string_view directory) {
    return crt::SyncDirectory(directory) || Fail(NotOnTheDiskText(directory));
}

// Whatever the copy-out made, complete or not, is this run's: the game directory held no save
// file before it.
void RecordCopies(Run& run) {
    for (const crt::FoundFile& file : crt::FindFiles(kScratchFiles))
        if (const auto identity = crt::IdentifyFile(InGameDirectory(file.name)))
            run.copies[file.name] = *identity;
}

bool CopyOut(Run& run) {
    crt::CommandFault fault;
    const bool copied = crt::RunCommandLine(kCopyOutLine, &fault) == 0;
    RecordCopies(run);
    return copied || Fail(CopyOutFailedText(fault));
}

// The copy stands as this run made it and holds the bytes of the save, which is still the very
// file recorded after its bytes were read.
bool CopyProven(const Run& run, const std::string& name) {
    const std::string original = InSaves(name);
    const std::string copy = InGameDirectory(name);
    const auto made = run.copies.find(name);
    if (made == run.copies.end())
        return Fail(CopyDiffersText(copy, original));
    const bool same = crt::SameBytes(original, copy);
    if (crt::IdentifyFile(original) != run.saves.at(name).original)
        return Fail(ChangedText(original));
    if (!same) {
        // A save that another program opened alone since the check cannot be read to be
        // compared: the fault is that open, not the copy.
        const crt::FileFault fault = crt::CheckRemovable(original);
        if (fault != crt::FileFault::None)
            return Fail(NotRemovableText(original, fault));
    }
    return (same && crt::IdentifyFile(copy) == made->second) ||
           Fail(CopyDiffersText(copy, original));
}

// Before the originals go: every one has a proven copy, and ".\SAVES\" holds nothing the table
// does not know (a save the game wrote while the sort ran).
bool CopiesProven(const Run& run) {
    for (const crt::FoundFile& save : crt::FindFiles(kSaveFiles))
        if (!run.saves.contains(save.name))
            return Fail(ChangedText(InSaves(save.name)));
    return std::all_of(run.entries.begin(), run.entries.end(),
                       [&](const SortEntry& entry) { return CopyProven(run, entry.name); });
}

bool DeleteSaves(Run& run) {
    std::vector<crt::CheckedFile> checked;
    for (const SortEntry& entry : run.entries)
        checked.push_back(
            {entry.name, run.saves.at(entry.name).original, InGameDirectory(entry.name)});
    crt::CommandFault fault;
    const bool deleted = crt::RunCommandLine(kDeleteSavesLine, checked, &fault) == 0;
    for (const crt::CheckedFile& file : checked)
        run.saves.at(file.name).deleted = file.deleted;
    return deleted || Fail(DeleteFailedText(fault));
}

// Each copy back is read back as its copy before the next is made.
bool CopyBack(Run& run) {
    for (const SortEntry& entry : run.entries) {
        const std::string line = CopyBackLine(entry);
        crt::CommandFault fault;
        if (crt::RunCommandLine(line, &fault) != 0)
            return Fail(CopyBackFailedText(line, fault));
        Save& save = run.saves.at(entry.name);
        const std::string back = InSaves(entry.name);
        const std::string copy = InGameDirectory(entry.name);
        save.back = crt::IdentifyFile(back);
        save.backProven =
            save.back && crt::SameBytes(copy, back) && crt::IdentifyFile(back) == save.back;
        if (!save.backProven)
            return Fail(CopyDiffersText(back, copy));
    }
    return true;
}

bool DeleteScratch(const Run& run) {
    std::vector<crt::CheckedFile> checked;
    for (const auto& [name, identity] : run.copies)
        checked.push_back({name, identity});
    crt::CommandFault fault;
    return crt::RunCommandLine(kDeleteScratchLine, checked, &fault) == 0 ||
           Fail(ScratchNotDeletedText(fault));
}

// The sort cannot end. Each copy this run made goes back where its save stood when nothing
// stands there now, and is deleted where its save, or a proven copy of it, or a save the game
// wrote over it before the sort deleted it, stands; a copy whose name a newer save took after
// the sort deleted it stays, the only one of its bytes. LastError keeps the message of the step
// that failed, and says then where the save games are.
bool Undo(const Run& run) {
    const std::string reason = LastError();
    bool anyDeleted = false;
    std::vector<std::string> onlyCopies;
    std::vector<std::string> duplicates;
    for (const auto& [name, copy] : run.copies) {
        const auto save = run.saves.find(name);
        const bool deleted = save != run.saves.end() && save->second.deleted;
        anyDeleted = anyDeleted || deleted;
        if (deleted && save->second.back && !save->second.backProven)
            crt::RemoveIfUnchanged(InSaves(name), *save->second.back);
        if (!crt::IdentifyFile(InSaves(name))) {
            if (crt::MoveIfUnchanged(InGameDirectory(name), InSaves(name), copy) !=
                crt::FileFault::None)
                onlyCopies.push_back(name);
        } else if (!deleted || save->second.backProven) {
            duplicates.push_back(name);
        } else {
            onlyCopies.push_back(name);
        }
    }
    // The saves' names are on the disk before any duplicate of theirs goes.
    crt::SyncDirectory(kSaveDirectory);
    for (const std::string& name : duplicates)
        crt::RemoveIfUnchanged(InGameDirectory(name), run.copies.at(name));
    crt::SyncDirectory(kGameDirectory);
    SetLastError(anyDeleted || !onlyCopies.empty() ? reason + PutBackText(onlyCopies) : reason);
    return false;
}

}  // namespace

bool SortSaveGames() {
    const crt::DirectoryLock lock = crt::DirectoryLock::Take(kLockFile);
    if (lock.fault() != crt::FileFault::None)
        return Fail(SortRunningText(kLockFile, lock.fault()));
    // Only now: a temporary left in the game directory can no longer be another sort's.
    crt::RemoveLeftoverCopies(kGameDirectory);
    crt::RemoveLeftoverCopies(kSaveDirectory);
    Run run;
    if (!Plan(run))
        return false;
    if (!CopyOut(run))
        return Undo(run);
    ExchangeSort(run.entries);
    if (!NamesOnTheDisk(kGameDirectory) || !CopiesProven(run) || !DeleteSaves(run) ||
        !CopyBack(run) || !NamesOnTheDisk(kSaveDirectory))
        return Undo(run);
    // After the last delete both folders' names go to the disk: a power cut then brings back
    // neither a copy nor an original.
    return DeleteScratch(run) && NamesOnTheDisk(kGameDirectory) && NamesOnTheDisk(kSaveDirectory);
}

bool SortCommandLines(std::vector<std::string>& lines) {
    Run run;
    if (!Plan(run))
        return false;
    ExchangeSort(run.entries);
    lines = {kCopyOutLine, kDeleteSavesLine};
    for (const SortEntry& entry : run.entries)
        lines.push_back(CopyBackLine(entry));
    lines.push_back(kDeleteScratchLine);
    return true;
}

}  // namespace core
