// A comparison's lines, each quest's lines written by the save game's writer that listed it.
#include "core/changes_lines.h"

#include "core/export_text.h"
#include "core/quest_writer.h"
#include "core/save_directory.h"

namespace core {

namespace {

// Writes a comparison from top to bottom: the newer save's head, the summary, any reason, then the
// new and the gone quests, each list against the save game its numbers belong to.
void WriteLine(QuestOutput& out, std::string_view text) {
    out.AppendText(text);
    out.EndLine();
}

}  // namespace

std::string GoneHeading(const ChangesSince& since) {
    return "Gone, as numbered in " + SaveGameFileName(since.olderSuffix) + ":";
}

void WriteChanges(const SaveGame& newer, const ChangesSince& since, QuestOutput& out) {
    WriteExportHead(newer, out);
    WriteLine(out, ChangesSummary(since));
    if (!since.reason.empty())
        WriteLine(out, since.reason);
    const QuestChanges& changes = since.changes;
    // Also the end for a comparison that failed, whose lists were never filled.
    if (changes.added.empty() && changes.gone.empty())
        return;
    out.EndLine();
    if (!changes.added.empty()) {
        WriteLine(out, "New:");
        WriteQuestLines(newer, changes.added, out);
    }
    // Gone quests exist only in the older save, so their lines cannot be written without it.
    if (since.older && !changes.gone.empty()) {
        WriteLine(out, GoneHeading(since));
        WriteQuestLines(*since.older, changes.gone, out);
    }
}

}  // namespace core
