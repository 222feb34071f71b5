// The layout rule of decorated frames: each decoration takes a strip of what the ones
// inserted before it left, and the client fills the rest.
#include "platform/owl/decoration_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct LayoutCase {
    const char* name;
    std::vector<TDecorationRequest> requests;
    std::vector<TRect> decorations;
    TRect client;
};

TEST(DecorationLayout, EachDecorationTakesAStripOfWhatIsLeft) {
    const TRect area{0, 0, 650, 400};
    const TSize bar{100, 20};    // a status bar: 20 high
    const TSize tools{30, 100};  // a vertical tool bar: 30 wide
    const LayoutCase cases[] = {
        {"status bar first, then tool bar: the status bar spans the width",
         {{TLocation::Bottom, bar}, {TLocation::Left, tools}},
         {{0, 380, 650, 400}, {0, 0, 30, 380}},
         {30, 0, 650, 380}},
        {"tool bar first: it runs the full height beside the status bar",
         {{TLocation::Left, tools}, {TLocation::Bottom, bar}},
         {{0, 0, 30, 400}, {30, 380, 650, 400}},
         {30, 0, 650, 380}},
        {"one on every edge",
         {{TLocation::Top, bar},
          {TLocation::Right, tools},
          {TLocation::Bottom, bar},
          {TLocation::Left, tools}},
         {{0, 0, 650, 20}, {620, 20, 650, 400}, {0, 380, 620, 400}, {0, 20, 30, 380}},
         {30, 20, 620, 380}},
        {"none: the client fills the area", {}, {}, {0, 0, 650, 400}},
    };
    for (const LayoutCase& c : cases) {
        const TDecorationLayout layout = LayOutDecorations(area, c.requests);
        EXPECT_EQ(layout.Decorations, c.decorations) << c.name;
        EXPECT_EQ(layout.Client, c.client) << c.name;
    }
}

TEST(DecorationLayout, DecorationsNeverTakeMoreThanIsLeft) {
    const TDecorationLayout layout = LayOutDecorations(
        {0, 0, 50, 30},
        {{TLocation::Bottom, {10, 20}}, {TLocation::Top, {10, 20}}, {TLocation::Left, {80, 10}}});
    EXPECT_EQ(layout.Decorations[0], (TRect{0, 10, 50, 30}));
    EXPECT_EQ(layout.Decorations[1], (TRect{0, 0, 50, 10}));  // only 10 were left
    EXPECT_EQ(layout.Decorations[2], (TRect{0, 10, 50, 10}));
    EXPECT_EQ(layout.Client, (TRect{50, 10, 50, 10}));  // empty, never inverted
}

}  // namespace
