// Tooltips made from menu texts: cut at the first tab, trailing full stops gone, the first
// "&" removed, in that order.
#include "platform/owl/control_bar.h"

#include <gtest/gtest.h>

namespace {

TEST(TooltipFromMenuText, CutsAtTabDropsTrailingStopsAndTheFirstAmpersand) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Reload", "Reload"},
        {"&Open...", "Open"},
        {"Save &As...", "Save As"},
        {"&Sort Files...", "Sort Files"},
        {"&About...", "About"},
        {"E&xit\tAlt+F4", "Exit"},
        {"&Find...\tCtrl+F...", "Find"},      // stops after the tab went with it
        {"Fish && &Chips", "Fish & &Chips"},  // only the first "&"
        {"v1.0 &Notes.", "v1.0 Notes"},       // only stops at the end
        {"Wait.&", "Wait."},                  // stops go before the "&" does
        {"", ""},
        {"...", ""},
    };
    for (const auto& [menu, tooltip] : cases)
        EXPECT_EQ(TooltipFromMenuText(menu), tooltip) << menu;
}

}  // namespace
