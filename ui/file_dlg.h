// The save-game chooser: dialog 212 lists one summary line per save game, the line of the save
// game shown selected, and hands the suffix of the chosen line back to its caller.
#pragma once

#include "core/discovery.h"
#include "core/quest_list.h"
#include "platform/owl/dialog.h"
#include "platform/owl/list_box.h"

#include <memory>

class FileDlg : public TWithResponses<FileDlg, TDialog> {
public:
    static const TResponseTable<FileDlg> Responses;

    // The line of the caller's suffix is selected at first, the first line when none has it.
    // OK writes the chosen line's suffix (at most two characters, empty when no line is
    // chosen) into it; Cancel leaves it as it is.
    FileDlg(TWindow* parent, core::SaveSuffix& suffix);
    ~FileDlg() override;

protected:
    void SetupWindow() override;

private:
    void CmOk();
    void CmCancel();

    std::unique_ptr<core::QuestList> SummaryLines;
    TListBox ListBox;
    core::SaveSuffix& Suffix;
};
