// ChangesDialog: the lines made from the comparison the document holds.
#include "ui/changes_dialog.h"

#include "core/changes_lines.h"
#include "core/quest_output.h"
#include "core/quest_writer.h"
#include "res/resource_ids.h"

using namespace core;

// Builds the dialog's text in one list: the summary, a reason if there is one, then the gone
// quests under a heading. SetupWindow copies that list into the list box line by line, once, as
// the dialog is set up.
QuestList ChangesDialogLines(const ChangesSince& since) {
    QuestList lines = {ChangesSummary(since)};
    if (!since.reason.empty())
        lines.push_back(since.reason);
    // The older save game is dereferenced below, so only a finished comparison with gone quests
    // gets past here.
    if (since.outcome != ChangesOutcome::Compared || since.changes.gone.empty())
        return lines;
    lines.emplace_back();
    lines.push_back(GoneHeading(since));
    QuestListSink sink(lines);
    QuestOutput out(sink);
    WriteQuestLines(*since.older, since.changes.gone, out);
    return lines;
}

ChangesDialog::ChangesDialog(TWindow* parent, const ChangesSince& since)
    : TDialog(parent, IDD_CHANGES), Since(since), List(this, IDC_CHANGES_LIST) {}

void ChangesDialog::SetupWindow() {
    TDialog::SetupWindow();
    for (const std::string& line : ChangesDialogLines(Since))
        List.AddString(line.c_str());
}
