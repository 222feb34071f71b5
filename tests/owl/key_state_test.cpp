// GetKeyState answers for the key message being handled.
#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/key_state.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Presses Home with Ctrl and then without it, and has the window ask for the state of Ctrl and
// Shift from inside its key handler. The handler appends one entry per key message to two parallel
// vectors. The test reads them once both presses are over, then asks again with no message being
// handled.
class CtrlWatcher : public TWithResponses<CtrlWatcher, TWindow> {
public:
    static const TResponseTable<CtrlWatcher> Responses;

    using TWithResponses::TWithResponses;
    std::vector<bool> CtrlDown;
    std::vector<bool> ShiftDown;

    void EvKeyDown(unsigned, unsigned, unsigned) {
        // Bit 0x8000 of the answer means the key is down; the mask drops the other bits.
        CtrlDown.push_back((owl::GetKeyState(owl::VkControl) & 0x8000) != 0);
        ShiftDown.push_back((owl::GetKeyState(owl::VkShift) & 0x8000) != 0);
    }
};

const TResponseTable<CtrlWatcher> CtrlWatcher::Responses = {
    EvKeyDownEntry<&CtrlWatcher::EvKeyDown>()};

TEST(KeyState, CtrlIsDownWhileAKeyPressedWithItIsHandled) {
    TApplication app;
    auto* view = new CtrlWatcher(nullptr);
    app.SetMainWindow(new TFrameWindow(nullptr, "Keys", view));
    ASSERT_TRUE(app.Start());
    PressKey(*view, owl::VkHome, true);
    PressKey(*view, owl::VkHome, false);
    EXPECT_EQ(view->CtrlDown, (std::vector<bool>{true, false}));
    EXPECT_EQ(view->ShiftDown, (std::vector<bool>{false, false}));
    EXPECT_EQ(owl::GetKeyState(owl::VkControl) & 0x8000, 0);  // no key held outside the messages
    EXPECT_EQ(owl::GetKeyState('A'), 0);
}

}  // namespace
