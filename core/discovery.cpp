// Finding the save games: the newest one by stamp, and one summary line per save game.
#include "core/discovery.h"

#include "core/byte_reader.h"
#include "core/file_layout.h"
#include "core/header_text.h"
#include "core/last_error.h"
#include "core/reader_messages.h"
#include "core/save_directory.h"
#include "core/save_extent.h"
#include "core/save_game_facts.h"
#include "core/save_source.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/dos_case.h"
#include "platform/crt/file_read.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace core {

namespace {

constexpr const char* kSavePattern = ".\\SAVES\\DKSAVE*.SAV";

// What a summary reads of a save game's start at once: a page, one read as cheap as a smaller.
constexpr std::size_t kSummaryRead = 4096;

// Positions in a save file's name: "DKSAVE" is 0..5.
constexpr std::size_t kSuffixStart = 6;
constexpr std::size_t kSuffixSecond = 7;

// " DKSAVE%s.SAV: %s %s %hi/%hi/%hi  hour %hi". A save game cut short is marked, "  (ends early:
// 5000 of its 47945 bytes)", and shows no fields it does not hold, never zeros for them.
std::string SummaryLine(const SaveSuffix& suffix, const SaveHeader& header,
                        const SaveExtent& extent) {
    if (!extent.EndsEarly())
        return SaveGameLine(" ", SaveGameFactsOf(suffix, header), "  hour ");
    std::string line;
    if (extent.HoldsShownHeader()) {
        line = SaveGameLine(" ", SaveGameFactsOf(suffix, header), "  hour ");
        line += "  ";
    } else {
        line = " ";
        line += SaveGameFileName(suffix);
        line += ": ";
    }
    line += "(ends early: ";
    line += HeldBytesText(extent);
    line += ')';
    return line;
}

}  // namespace

bool IsLater(FileStamp a, FileStamp b) {
    return a > b;
}

SaveSuffix SuffixOf(std::string_view fileName) {
    SaveSuffix suffix;
    if (fileName.size() > kSuffixStart)
        suffix += fileName[kSuffixStart];
    if (fileName.size() > kSuffixSecond && fileName[kSuffixSecond] != '.')
        suffix += fileName[kSuffixSecond];
    return suffix;
}

bool IsSaveGameName(std::string_view fileName) {
    const SaveSuffix suffix = SuffixOf(fileName);
    // A wildcard or a separator in the suffix would make its path another one, or none.
    if (suffix.empty() || suffix.find_first_of("*?\\/") != SaveSuffix::npos)
        return false;
    return crt::SameIgnoringCase(fileName, SaveGameFileName(suffix));
}

namespace {

// The files of the save directory that are save games, in directory order.
std::vector<crt::FoundFile> FindSaveGames() {
    std::vector<crt::FoundFile> matches = crt::FindFiles(kSavePattern);
    std::erase_if(matches, [](const crt::FoundFile& match) { return !IsSaveGameName(match.name); });
    return matches;
}

// The later stamp; of one stamp (two saves within the same two seconds), the later whole time.
bool IsNewer(const crt::FoundFile& a, const crt::FoundFile& b) {
    if (a.stamp != b.stamp)
        return IsLater(a.stamp, b.stamp);
    return a.writeTime > b.writeTime;
}

// The save games newest first: the same order on every file system, since directory order is
// newest first only on a DOS disk once sorted.
std::vector<crt::FoundFile> SaveGamesNewestFirst() {
    auto matches = FindSaveGames();
    std::stable_sort(matches.begin(), matches.end(), IsNewer);
    return matches;
}

}  // namespace

bool FindNewestSave(SaveSuffix& suffix) {
    const auto matches = FindSaveGames();
    if (matches.empty()) {
        SetLastError(kNoSaveGameMessage);
        return false;
    }
    const crt::FoundFile* newest = &matches.front();
    for (const auto& match : matches)
        if (IsNewer(match, *newest))
            newest = &match;
    suffix = SuffixOf(newest->name);
    return true;
}

std::optional<SaveSuffix> PreviousSave(std::string_view suffix) {
    const auto matches = SaveGamesNewestFirst();
    const auto found = std::find_if(matches.begin(), matches.end(), [suffix](const auto& match) {
        return crt::SameIgnoringCase(match.name, SaveGameFileName(suffix));
    });
    if (found == matches.end() || std::next(found) == matches.end())
        return std::nullopt;
    return SuffixOf(std::next(found)->name);
}

namespace {

// Reads the header of every save game, newest first; false at the first that cannot be read,
// with the reason in LastError.
template <typename Visit> bool ForEachSaveGame(Visit visit) {
    const auto matches = SaveGamesNewestFirst();
    if (matches.empty()) {
        SetLastError(kNoSaveGameMessage);
        return false;
    }
    // Each save game by the name the search found, in the folder it searched.
    const auto saves = crt::InputDirectory::Open(kSaveDirectory);
    for (const auto& match : matches) {
        const std::string path = SaveFilePath(match.name);
        auto file = saves ? saves->OpenFile(match.name) : std::nullopt;
        if (!file) {
            SetLastError(CouldntOpenMessage(path));
            return false;
        }
        // Only the header and the counts: a save game is mostly events, which a summary does
        // not show. One read of its start holds the header and mostly the event count.
        const SaveSource save(std::move(*file));
        std::array<std::uint8_t, kSummaryRead> start;
        save.ReadAt(0, start);
        visit(match, ReadSaveHeader(ByteReader(start)), ExtentOf(save, start, match.size));
    }
    return true;
}

}  // namespace

bool ListSaveGames(QuestList& list) {
    return ForEachSaveGame(
        [&list](const crt::FoundFile& match, const SaveHeader& header, const SaveExtent& extent) {
            list.push_back(SummaryLine(SuffixOf(match.name), header, extent));
        });
}

bool ListSaveGameFacts(std::vector<ListedSaveGame>& list) {
    return ForEachSaveGame(
        [&list](const crt::FoundFile& match, const SaveHeader& header, const SaveExtent& extent) {
            list.push_back({match.name, match.stamp, SaveGameFactsOf(SuffixOf(match.name), header),
                            extent.EndsEarly() ? std::optional(extent) : std::nullopt});
        });
}

}  // namespace core
