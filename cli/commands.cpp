// The commands of zarvik-cli over the save-game reader.
#include "cli/commands.h"

#include "cli/json_output.h"
#include "cli/line_output.h"
#include "cli/map_command.h"
#include "core/changes_lines.h"
#include "core/changes_since.h"
#include "core/discovery.h"
#include "core/export_text.h"
#include "core/game_directory.h"
#include "core/game_finder.h"
#include "core/last_error.h"
#include "core/quest_order.h"
#include "core/save_directory.h"
#include "core/save_game_reader.h"
#include "core/sorter.h"
#include "core/version_notice.h"
#include "platform/crt/current_dir.h"
#include "platform/crt/host_path.h"
#include "platform/crt/terminal.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace core;

namespace {

constexpr const char* kVersionText = "zarvik-cli " ZARVIK_VERSION "\n" ZARVIK_VERSION_NOTICE;
constexpr const char* kSortedLine = "Save games sorted.";
constexpr const char* kNameOne = "Name one with -C DIR (or --directory DIR).";

// The save game of the suffix, or of the newest save game; none with the reason in LastError.
std::optional<SaveGame> ReadWhole(SaveSuffix suffix) {
    if (suffix.empty() && !FindNewestSave(suffix))
        return std::nullopt;
    auto read = ReadSaveGame(SaveGamePath(suffix), suffix);
    if (const auto* error = std::get_if<ReadError>(&read)) {
        SetLastError(error->message);
        return std::nullopt;
    }
    return std::move(std::get<SaveGame>(read));
}

// A quest list in another order than the game's is read whole first.
bool PrintInOrder(const SaveSuffix& suffix, bool json, QuestOrder order, LineOutput& out) {
    const auto game = ReadWhole(suffix);
    if (!game)
        return false;
    if (!CanOrder(*game, order)) {
        SetLastError("The party's position in " + SaveGameFileName(game->facts.suffix) +
                     " is unknown, so no quest is the nearest.");
        return false;
    }
    const std::vector<std::size_t> positions = QuestsInOrder(*game, order);
    if (json) {
        QuestsJson document(*game, out);
        for (const std::size_t position : positions)
            document.Quest(game->quests[position], static_cast<int>(position) + 1);
        document.Finish();
        return true;
    }
    QuestOutput lines(out.Format(), out);
    WriteExport(*game, positions, lines);
    return true;
}

// A quest list is printed as the export file holds it, each quest written as soon as it is
// read: the title line, an empty line, then the quests. Or as JSON.
bool PrintQuestList(SaveSuffix suffix, bool json, std::optional<QuestOrder> order,
                    LineOutput& out) {
    if (order && *order != QuestOrder::AsInTheGame)
        return PrintInOrder(suffix, json, *order, out);
    if (suffix.empty() && !FindNewestSave(suffix))
        return false;
    auto opened = SaveGameReader::Open(SaveGamePath(suffix), suffix);
    if (const auto* error = std::get_if<ReadError>(&opened)) {
        SetLastError(error->message);
        return false;
    }
    SaveGameReader& reader = std::get<SaveGameReader>(opened);
    std::optional<ReadError> changed;
    if (json) {
        QuestsJson document(reader.Game(), out);
        changed = reader.ReadQuests(document);
        if (!changed)
            document.Finish();
    } else {
        QuestOutput lines(out.Format(), out);
        ExportWriter quests(reader.Game(), lines);
        changed = reader.ReadQuests(quests);
    }
    if (changed) {
        // What was printed then is no whole save game: the status and the message say so.
        SetLastError(changed->message);
        return false;
    }
    return true;
}

// What changed since the previous save game: its lines, or a JSON document.
bool PrintChanges(const SaveSuffix& suffix, bool json, LineOutput& out) {
    const auto game = ReadWhole(suffix);
    if (!game)
        return false;
    const ChangesSince since = ChangesSincePrevious(*game);
    if (json) {
        out.Write(ChangesJson(*game, since));
        return true;
    }
    QuestOutput lines(out.Format(), out);
    WriteChanges(*game, since, lines);
    return true;
}

bool EnterDirectories(const Arguments& arguments, std::FILE* err) {
    for (const std::string& directory : arguments.directories) {
        if (!crt::ChangeDirectory(directory)) {
            WriteMessage(err, "Couldn't change to the directory \"" + directory + "\".");
            return false;
        }
    }
    return true;
}

// Without -C, outside a game directory, the game directory is found as the window finds it.
// False, with the reason on `err`, when there is none and the current directory holds neither
// darkland.lst nor SAVES: one that holds either is the game's, lacking the other.
bool EnterFoundGameDirectory(std::FILE* err) {
    const auto found = FindGameDirectory();
    if (!found) {
        const auto current = crt::CurrentDirectory();
        if (current && CheckGameDirectory(*current) != GameDirectoryCheck::NeitherOfTheTwo)
            return true;
        WriteMessage(err, NoGameDirectoryMessage() + "\n" + kNameOne);
        return false;
    }
    if (found->source == GameDirectorySource::Current || !crt::ChangeDirectory(found->path))
        return true;
    // The path goes out as the file system spells it, which on a terminal is its own encoding.
    const std::string line = "zarvik-cli: using the game directory " + found->path + "\n";
    std::fwrite(line.data(), 1, line.size(), err);
    return true;
}

// The map's file as the command line names it: from the directory -C leads to, or else the
// current one, even when the game directory is found elsewhere.
std::string MapTarget(const std::string& file) {
    const auto current = crt::CurrentDirectory();
    return current ? crt::PathFrom(*current, file) : file;
}

bool PrintList(bool json, LineOutput& out) {
    if (json) {
        std::vector<ListedSaveGame> saves;
        if (!ListSaveGameFacts(saves))
            return false;
        out.Write(SaveGamesJson(saves));
        return true;
    }
    QuestList lines;
    if (!ListSaveGames(lines))
        return false;
    for (const std::string& line : lines)
        out.Line(line);
    return true;
}

bool SortAndReport(LineOutput& out) {
    if (!SortSaveGames())
        return false;
    out.Line(kSortedLine);
    return true;
}

// The sort's command lines as it would run them now; it refuses as the sort itself would.
bool PrintSortCommands(LineOutput& out) {
    std::vector<std::string> lines;
    if (!SortCommandLines(lines))
        return false;
    for (const std::string& line : lines)
        out.Line(line);
    return true;
}

// Prints what a command prints: cp1252 lines or JSON; false, before anything is printed, with
// the reason in LastError.
bool PrintCommand(const Arguments& arguments, LineOutput& out) {
    switch (arguments.command) {
    case Command::NewestQuests:
    case Command::SuffixQuests:
        return PrintQuestList(arguments.suffix, arguments.json, arguments.order, out);
    case Command::Changes:
        return PrintChanges(arguments.suffix, arguments.json, out);
    case Command::List:
        return PrintList(arguments.json, out);
    case Command::Sort:
        return arguments.dryRun ? PrintSortCommands(out) : SortAndReport(out);
    case Command::Help:
    case Command::Version:
        break;
    }
    return false;
}

}  // namespace

int RunCommand(const Arguments& arguments, std::FILE* out, std::FILE* err) {
    if (arguments.command == Command::Help)
        return std::fputs(kUsageText, out) >= 0 && std::fflush(out) == 0 ? kSuccess : kFailure;
    if (arguments.command == Command::Version) {
        LineOutput version(out, Utf8Format(false));
        version.Write(kVersionText);
        return version.Finish() ? kSuccess : kFailure;
    }
    if (!EnterDirectories(arguments, err))
        return kFailure;
    const std::string mapTarget = arguments.map.file.empty() ? "" : MapTarget(arguments.map.file);
    if (arguments.directories.empty() && !EnterFoundGameDirectory(err))
        return kFailure;
    if (!mapTarget.empty()) {
        if (WriteMap(arguments.map, mapTarget, arguments.suffix, err))
            return kSuccess;
        WriteMessage(err, LastError());
        return kFailure;
    }
    // On a terminal a control character in a save name or game text would act, not show.
    const bool terminal = crt::IsTerminal(out);
    LineOutput lines(out, arguments.raw ? RawFormat(terminal) : Utf8Format(terminal));
    if (!PrintCommand(arguments, lines)) {
        WriteMessage(err, LastError());
        return kFailure;
    }
    if (!lines.Finish()) {
        WriteMessage(err, "could not write the output");
        return kFailure;
    }
    return kSuccess;
}
