// Copy: the whole quest list on the clipboard in UTF-8 with this system's line ends.
#include "quest_view_fixture.h"

#include "core/export_text.h"
#include "platform/crt/line_end.h"
#include "platform/owl/clipboard.h"
#include "platform/owl/messages.h"
#include "platform/owl/testing/clipboard_text.h"
#include "res/resource_ids.h"

using namespace core;

namespace {

// Both tests put a known text on the clipboard first, so a copy that does nothing fails. One sends
// the menu command to the view with a save loaded, the other calls the handler directly with none.
TEST_F(QuestViewTest, CopyPutsTheQuestListOnTheClipboardInUtf8) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    // The save holds the o-umlaut as the single byte F6, which must arrive on the clipboard as the
    // two bytes C3 B6.
    save.locations[gamewriter::kUlm].name = "K\xF6ln";
    WriteSave("3", save);
    Start();
    TClipboard clipboard(*view);
    clipboard.SetText("before");

    view->SendMessage(owl::WmCommand, CM_COPY, 0);

    const std::string end(crt::LineEnd());
    const std::string text = ClipboardText();
    EXPECT_EQ(text.substr(0, text.find(end)), "Quests for DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14");
    EXPECT_NE(text.find(end + end +
                        "  1: Return Silver Cup to Fugger at K\xC3\xB6ln by 1402/03/15 " + end +
                        " " + end),
              std::string::npos);
    // Comparing with the export of the same document lines covers the rest of the list.
    EXPECT_EQ(text, ExportTextUtf8(view->GetDocument().GetLines()));
}

TEST_F(QuestViewTest, CopyBeforeAnyLoadGivesTheEmptyList) {
    Start();
    TClipboard clipboard(*view);
    clipboard.SetText("before");
    view->CmCopy();
    const std::string end(crt::LineEnd());
    EXPECT_EQ(ClipboardText(), end + end);
}

}  // namespace
