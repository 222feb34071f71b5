// The pointer's messages reach a window's handlers with the place in its client area and the
// left button's state.
#include "platform/owl/application.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends a window a whole drag, from a move with no button through press and held moves to the
// release. Each handler passes its arguments to one helper, which writes them as a line of text
// into a shared list. Comparing that list at the end checks the order of the messages, their
// places and the button's state together.
class PointerWindow : public TWithResponses<PointerWindow, TWindow> {
public:
    static const TResponseTable<PointerWindow> Responses;
    using TWithResponses::TWithResponses;

    std::vector<std::string> Seen;

    void EvLButtonDown(unsigned keys, const TPoint& at) { Note("down", keys, at); }
    void EvMouseMove(unsigned keys, const TPoint& at) { Note("move", keys, at); }
    void EvLButtonUp(unsigned keys, const TPoint& at) { Note("up", keys, at); }

private:
    void Note(const char* what, unsigned keys, const TPoint& at) {
        // Only the left button's bit counts here: with it set the line reads "down held 10,20",
        // without it "move 5,6".
        Seen.push_back(std::string(what) + (keys & owl::MkLButton ? " held " : " ") +
                       std::to_string(at.x) + "," + std::to_string(at.y));
    }
};

const TResponseTable<PointerWindow> PointerWindow::Responses = {
    EvLButtonDownEntry<&PointerWindow::EvLButtonDown>(),
    EvMouseMoveEntry<&PointerWindow::EvMouseMove>(),
    EvLButtonUpEntry<&PointerWindow::EvLButtonUp>(),
};

TEST(Pointer, ADragReachesTheHandlersWithItsPlacesAndTheButton) {
    TApplication app;
    PointerWindow window(nullptr);
    window.Attr.W = 200;
    window.Attr.H = 150;
    ASSERT_TRUE(window.Create());
    MovePointer(window, {5, 6}, false);
    PressPointer(window, {10, 20});
    MovePointer(window, {40, 70}, true);
    // Past the client area's left and top edges while the button is held.
    MovePointer(window, {-15, -3}, true);
    // The release arrives with the button already up, so its line has no "held", and its negative
    // place stays signed.
    ReleasePointer(window, {-15, -3});
    EXPECT_EQ(window.Seen,
              (std::vector<std::string>{"move 5,6", "down held 10,20", "move held 40,70",
                                        "move held -15,-3", "up -15,-3"}));
}

}  // namespace
