// A dialog closed from the keyboard gives the keyboard back to the view, so the arrow and page
// keys scroll at once, as before the dialog.
#include "platform/owl/dialog.h"
#include "platform/owl/testing/dialog_actions.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/testing/run_messages.h"
#include "platform/owl/virtual_keys.h"
#include "program_fixture.h"
#include "res/resource_ids.h"

namespace {

TEST_F(ProgramTest, ClosingADialogFromTheKeyboardGivesTheViewTheFocus) {
    StartProgram();
    ASSERT_TRUE(RunMessagesUntil([&] { return View().GetPort()->HasFocus(); }, 3000));
    for (const unsigned command : {CM_ABOUT, CM_OPEN}) {
        for (const unsigned key : {owl::VkEscape, owl::VkReturn}) {
            DialogResponder responder([key](TDialog& d) { PressDialogKey(d, key); });
            View().SendMessage(owl::WmCommand, command);
            ASSERT_EQ(responder.Dialogs().size(), 1u);
            EXPECT_TRUE(RunMessagesUntil([&] { return View().GetPort()->HasFocus(); }, 3000))
                << command << " " << key;
        }
    }
}

}  // namespace
