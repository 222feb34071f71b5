// The shortcut keys a menu item's text names after its tab, as the frame's accelerators.
#include "platform/owl/virtual_keys.h"
#include "platform/owl/win32/menu_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Key = std::pair<int, int>;  // the modifiers beside FVIRTKEY, the virtual key

std::vector<Key> KeysOf(const std::string& text) {
    std::vector<Key> keys;
    for (const ACCEL& accel : AcceleratorsOf(text, 7)) {
        EXPECT_EQ(accel.cmd, 7) << text;
        EXPECT_TRUE(accel.fVirt & FVIRTKEY) << text;
        keys.emplace_back(accel.fVirt & ~FVIRTKEY, accel.key);
    }
    return keys;
}

TEST(MenuKeys, TheKeysNamedAfterTheTabChooseTheItem) {
    const struct {
        const char* text;
        std::vector<Key> keys;
    } cases[] = {
        {"&Reload\tF5", {{0, VK_F1 + 4}}},
        {"&Open...\tCtrl+O", {{FCONTROL, 'O'}}},
        {"E&xit\tCtrl+Q", {{FCONTROL, 'Q'}}},
        // Plus is typed with Shift on many keyboards, and the keypad has one of its own.
        {"Zoom &In\tCtrl++",
         {{FCONTROL, VK_OEM_PLUS}, {FCONTROL | FSHIFT, VK_OEM_PLUS}, {FCONTROL, VK_ADD}}},
        {"Zoom &Out\tCtrl+-", {{FCONTROL, VK_OEM_MINUS}, {FCONTROL, VK_SUBTRACT}}},
        {"&Normal Size\tCtrl+0", {{FCONTROL, '0'}, {FCONTROL, VK_NUMPAD0}}},
        {"&Both\tCtrl+Shift+F12", {{FCONTROL | FSHIFT, VK_F1 + 11}}},
        {"&Sort Files...", {}},
        {"&Unknown\tCtrl+Frob", {}},
        {"&Too far\tF25", {}},
        {"&Lower case\tCtrl+o", {}},
        {"&Only modifiers\tCtrl+", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeysOf(c.text), c.keys) << c.text;
}

}  // namespace
