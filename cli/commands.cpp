// The commands of zarvik-cli over the save-game reader.
#include "cli/commands.h"

#include "cli/line_output.h"
#include "core/discovery.h"
#include "core/last_error.h"
#include "core/quest_reader.h"
#include "core/sorter.h"
#include "platform/crt/current_dir.h"

#include <string>

namespace {

constexpr const char* kVersionLine = "zarvik-cli " ZARVIK_VERSION;
constexpr const char* kSortedLine = "Save games sorted.";

// The export file's order: the title line, an empty line, then the quest lines.
QuestList ExportLines(const QuestList& questList) {
    QuestList lines{questList.front(), ""};
    lines.insert(lines.end(), questList.begin() + 1, questList.end());
    return lines;
}

bool LoadQuestList(SaveSuffix suffix, QuestList& lines) {
    if (suffix.empty() && !FindNewestSave(suffix))
        return false;
    if (!OpenSaveGame(".\\SAVES\\DKSAVE" + suffix + ".SAV", suffix))
        return false;
    QuestList questList{TitleLine()};
    AppendQuestLines(questList);
    lines = ExportLines(questList);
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

bool SortAndReport(QuestList& lines) {
    if (!SortSaveGames())
        return false;
    lines = {kSortedLine};
    return true;
}

// The lines a command prints; false with the reason in LastError.
bool CommandLines(const Arguments& arguments, QuestList& lines) {
    switch (arguments.command) {
    case Command::NewestQuests:
        return LoadQuestList("", lines);
    case Command::SuffixQuests:
        return LoadQuestList(arguments.suffix, lines);
    case Command::List:
        return ListSaveGames(lines);
    case Command::Sort:
        return SortAndReport(lines);
    case Command::Help:
    case Command::Version:
        break;
    }
    return false;
}

} // namespace

int RunCommand(const Arguments& arguments, std::FILE* out, std::FILE* err) {
    if (arguments.command == Command::Help)
        return std::fputs(kUsageText, out) >= 0 && std::fflush(out) == 0 ? kSuccess : kFailure;
    if (arguments.command == Command::Version)
        return WriteLines(out, {kVersionLine}, false) ? kSuccess : kFailure;
    if (!EnterDirectories(arguments, err))
        return kFailure;
    QuestList lines;
    if (!CommandLines(arguments, lines)) {
        WriteMessage(err, LastError());
        return kFailure;
    }
    if (!WriteLines(out, lines, arguments.raw)) {
        WriteMessage(err, "zarvik-cli: could not write the output");
        return kFailure;
    }
    return kSuccess;
}
