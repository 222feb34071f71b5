// The sorter's texts in one place. The command interpreter's texts are those of the program's
// DOS days; the others say what happened, to which file, and where the saves are.
#include "core/sort_messages.h"

#include <algorithm>
#include <cstdio>

namespace core {

namespace {

constexpr const char* kNoSaveGames = "No save games found in directory .\\SAVES\\\n";
// `%lld` takes a long long, so the byte count is cast to that type before it is formatted.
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
constexpr const char* kNoLock = "Can't sort: %s cannot be made in the game directory: %s.";
constexpr const char* kNotRemovable = "Can't sort: %s cannot be deleted and written again: %s.";
// This and the two put-back texts start with a line break because they are appended to a message
// that has none at its end.
constexpr const char* kStillInSaves = "\nEvery save game is still in .\\SAVES\\.";
constexpr const char* kCopyFailed = "Can't sort: %s could not be copied to %s: %s.";
constexpr const char* kChanged = "Can't sort: %s changed during the sort (is the game saving?).";
constexpr const char* kCopyDiffers = "Can't sort: the copy %s does not read back as %s.";
constexpr const char* kDeleteFailed = "Can't sort: %s could not be deleted: %s.";
constexpr const char* kCopyBackFailed = "Can't sort: %s could not be copied back to %s: %s.";
constexpr const char* kScratchNotDeleted =
    "The save games are sorted, but the copy %s could not be deleted: %s.\n"
    "Its save game is in .\\SAVES\\; delete the copy before you sort again.";
constexpr const char* kNotOnTheDisk =
    "Can't sort: the names in %s could not be written to the disk.";
constexpr const char* kAllPutBack = "\nEvery save game is in .\\SAVES\\ again.";
constexpr const char* kOnlyInGameDirectory =
    "\nEvery other save game is in .\\SAVES\\ again, but these are only in the game directory "
    "now: %s. Copy them back into .\\SAVES\\ before you sort again.";

// What the player is told of a fault, to follow a colon.
const char* Reason(crt::FileFault fault) {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // fault that has no text here. The last three cases leave the switch for the general sentence
    // at the end, which also catches a value outside the enum.
    switch (fault) {
    case crt::FileFault::Missing:
        return "it is no longer there";
    case crt::FileFault::NameTaken:
        return "its name is taken by a folder, a link or another file";
    case crt::FileFault::NoSpace:
        return "the disk is full";
    case crt::FileFault::InUse:
        return "it is open in another program";
    case crt::FileFault::ReadOnly:
        return "it is read-only";
    case crt::FileFault::Protected:
        return "it is protected against changes (immutable or append-only)";
    case crt::FileFault::NoPermission:
        return "permission denied";
    case crt::FileFault::Changed:
        return "it changed during the sort (is the game saving?)";
    case crt::FileFault::NotGone:
        return "the system reported it deleted, but it is still there";
    case crt::FileFault::Differs:
        return "the copy does not read back as the original";
    case crt::FileFault::None:
    case crt::FileFault::NotRun:
    case crt::FileFault::Failed:
        break;
    }
    return "the system reported an error";
}

// Formats in two passes. The first snprintf writes nothing and returns the length without the
// terminator; the second fills a string of that size. With kNotDosName and the name "A B.SAV" the
// length is 44 + 7 = 51, and the second call is given 52 so that the last character isn't cut off;
// its terminator lands on the string's own. A negative result, snprintf's sign of an error, counts
// as 0. The values go through C varargs, so a text must be passed as a `const char*`, and each
// must match its place in the format.
template <typename... Values> std::string Formatted(const char* format, Values... values) {
    const int size = std::snprintf(nullptr, 0, format, values...);
    std::string text(static_cast<std::size_t>(std::max(size, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

// A string_view need not end in a zero, which `%s` relies on, so the callers format a copy. The
// copy is a temporary that lives until the end of the full expression, long enough for Formatted
// to read its c_str().
std::string Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

std::string NoSaveGamesText() {
    return kNoSaveGames;
}

std::string NotEnoughSpaceText(std::int64_t needed) {
    return Formatted(kNotEnoughSpace, static_cast<long long>(needed));
}

std::string ScratchInTheWayText() {
    return kScratchInTheWay;
}

std::string TooManySavesText() {
    return kTooManySaves;
}

std::string NotDosNameText(std::string_view name) {
    return Formatted(kNotDosName, Text(name).c_str());
}

// A lock file in use is taken as the sign of another sort, and that text names neither file nor
// fault. Any other fault means that the lock could not be made, and the text gives its reason.
std::string SortRunningText(std::string_view lockFile, crt::FileFault fault) {
    if (fault == crt::FileFault::InUse)
        return kSortRunning;
    return Formatted(kNoLock, Text(lockFile).c_str(), Reason(fault));
}

std::string NotRemovableText(std::string_view file, crt::FileFault fault) {
    return Formatted(kNotRemovable, Text(file).c_str(), Reason(fault));
}

// NotRun is handled first, here and in the other texts made from a CommandFault, because Reason
// has only its general sentence for it. The line added at the end says that no save has left
// .\SAVES\, so this text fits only a failure before the first delete.
std::string CopyOutFailedText(const crt::CommandFault& fault) {
    if (fault.fault == crt::FileFault::NotRun)
        return kCannotCopy;
    return Formatted(kCopyFailed, fault.file.c_str(), fault.copy.c_str(), Reason(fault.fault)) +
           kStillInSaves;
}

std::string ChangedText(std::string_view file) {
    return Formatted(kChanged, Text(file).c_str());
}

std::string CopyDiffersText(std::string_view copy, std::string_view original) {
    return Formatted(kCopyDiffers, Text(copy).c_str(), Text(original).c_str());
}

std::string DeleteFailedText(const crt::CommandFault& fault) {
    if (fault.fault == crt::FileFault::NotRun)
        return kCannotRemove;
    // A changed file gets the same text as a change reported through ChangedText directly, which
    // asks whether the game is saving, instead of being called undeletable.
    if (fault.fault == crt::FileFault::Changed)
        return ChangedText(fault.file);
    return Formatted(kDeleteFailed, fault.file.c_str(), Reason(fault.fault));
}

// `line` is the command that was to be run, and it is shown only if the interpreter did not carry
// it out. For any other fault the two file names and the reason take its place.
std::string CopyBackFailedText(std::string_view line, const crt::CommandFault& fault) {
    if (fault.fault == crt::FileFault::NotRun)
        return Formatted(kCannotCopyCommand, Text(line).c_str());
    return Formatted(kCopyBackFailed, fault.file.c_str(), fault.copy.c_str(), Reason(fault.fault));
}

// The text with the file name states that the saves are sorted and back in .\SAVES\, so it may be
// used only once every copy back has succeeded.
std::string ScratchNotDeletedText(const crt::CommandFault& fault) {
    if (fault.fault == crt::FileFault::NotRun)
        return kCannotRemove;
    return Formatted(kScratchNotDeleted, fault.file.c_str(), Reason(fault.fault));
}

std::string NotOnTheDiskText(std::string_view directory) {
    return Formatted(kNotOnTheDisk, Text(directory).c_str());
}

// Returns a line to append to the failure's own message. The list must hold every save that is
// missing from .\SAVES\, since an empty one tells the player that all of them are back there.
std::string PutBackText(const std::vector<std::string>& onlyInGameDirectory) {
    if (onlyInGameDirectory.empty())
        return kAllPutBack;
    std::string names;
    // The separator goes before each name but the first: "DKSAVE1.SAV" and "DKSAVE4.SAV" give
    // "DKSAVE1.SAV, DKSAVE4.SAV".
    for (const std::string& name : onlyInGameDirectory)
        names += (names.empty() ? "" : ", ") + name;
    return Formatted(kOnlyInGameDirectory, names.c_str());
}

}  // namespace core
