// View -> Changes: dialog 221 lists what changed since the previous save game: the summary
// ("Since DKSAVE2.SAV: 2 new, 1 gone", or why nothing was compared, with the reason where there
// is one), then the gone quests'
// last lines, finished or expired, as the previous save game numbered them.
#pragma once

#include "core/changes_since.h"
#include "core/quest_list.h"
#include "platform/owl/dialog.h"
#include "platform/owl/list_box.h"

// The dialog's lines, cp1252.
core::QuestList ChangesDialogLines(const core::ChangesSince& since);

class ChangesDialog : public TDialog {
public:
    // The changes must stay while the dialog runs.
    ChangesDialog(TWindow* parent, const core::ChangesSince& since);

protected:
    void SetupWindow() override;

private:
    const core::ChangesSince& Since;
    TListBox List;
};
