// The commands of zarvik-cli over the save-game reader.
#include "cli/commands.h"

#include "cli/json_output.h"
#include "cli/line_output.h"
#include "core/discovery.h"
#include "core/export_text.h"
#include "core/game_finder.h"
#include "core/last_error.h"
#include "core/quest_reader.h"
#include "core/sorter.h"
#include "platform/crt/current_dir.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kVersionLine = "zarvik-cli " ZARVIK_VERSION;
constexpr const char* kSortedLine = "Save games sorted.";

std::string JoinedLines(const QuestList& lines) {
    std::string text;
    for (const std::string& line : lines)
        AppendTextLine(text, line);
    return text;
}

// A quest list is printed as the export file holds it, or as JSON.
bool LoadQuestList(SaveSuffix suffix, bool json, std::string& text) {
    if (suffix.empty() && !FindNewestSave(suffix))
        return false;
    if (!OpenSaveGame(".\\SAVES\\DKSAVE" + suffix + ".SAV", suffix))
        return false;
    if (json) {
        const SaveGameFacts save = OpenedSaveGame();
        QuestList lines;
        std::vector<Quest> quests;
        AppendQuests(lines, quests);
        text = QuestsJson(save, quests);
        return true;
    }
    QuestList questList{TitleLine()};
    AppendQuestLines(questList);
    text = ExportText(questList);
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
void EnterFoundGameDirectory(std::FILE* err) {
    const auto found = FindGameDirectory();
    if (!found || found->source == GameDirectorySource::Current ||
        !crt::ChangeDirectory(found->path))
        return;
    // The path goes out as the file system spells it, which on a terminal is its own encoding.
    const std::string line = "zarvik-cli: using the game directory " + found->path + "\n";
    std::fwrite(line.data(), 1, line.size(), err);
}

bool ListAll(bool json, std::string& text) {
    if (json) {
        std::vector<ListedSaveGame> saves;
        if (!ListSaveGameFacts(saves))
            return false;
        text = SaveGamesJson(saves);
        return true;
    }
    QuestList lines;
    if (!ListSaveGames(lines))
        return false;
    text = JoinedLines(lines);
    return true;
}

bool SortAndReport(std::string& text) {
    if (!SortSaveGames())
        return false;
    text = JoinedLines({kSortedLine});
    return true;
}

// The sort's command lines as it would run them now; it refuses as the sort itself would.
bool SortCommands(std::string& text) {
    std::vector<std::string> lines;
    if (!SortCommandLines(lines))
        return false;
    text = JoinedLines(lines);
    return true;
}

// The text a command prints, cp1252 with CR LF line ends or JSON; false with the reason in
// LastError.
bool CommandText(const Arguments& arguments, std::string& text) {
    switch (arguments.command) {
    case Command::NewestQuests:
        return LoadQuestList("", arguments.json, text);
    case Command::SuffixQuests:
        return LoadQuestList(arguments.suffix, arguments.json, text);
    case Command::List:
        return ListAll(arguments.json, text);
    case Command::Sort:
        return arguments.dryRun ? SortCommands(text) : SortAndReport(text);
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
    if (arguments.command == Command::Version)
        return WriteText(out, JoinedLines({kVersionLine}), false) ? kSuccess : kFailure;
    if (!EnterDirectories(arguments, err))
        return kFailure;
    if (arguments.directories.empty())
        EnterFoundGameDirectory(err);
    std::string text;
    if (!CommandText(arguments, text)) {
        WriteMessage(err, LastError());
        return kFailure;
    }
    // JSON is made as UTF-8 already.
    if (!WriteText(out, text, arguments.raw || arguments.json)) {
        WriteMessage(err, "could not write the output");
        return kFailure;
    }
    return kSuccess;
}
