// The frame's place: fitted into the screen's work area, kept when the frame closes, and taken
// again at the next start, a damaged or missing one giving the first place.
#include "platform/crt/settings.h"
#include "platform/owl/system_metrics.h"
#include "program_fixture.h"
#include "ui/window_place.h"

namespace {

TEST(WindowPlace, IsMovedAndMadeSmallerIntoTheArea) {
    const TRect area{0, 30, 800, 630};
    struct Case {
        TRect place, fitted;
    };
    const Case cases[] = {
        {{75, 50, 725, 500}, {75, 50, 725, 500}},          // inside: as it is
        {{2000, 1500, 2650, 1950}, {150, 180, 800, 630}},  // beyond the right and bottom edges
        {{-300, -20, 350, 430}, {0, 30, 650, 480}},        // beyond the left and top edges
        {{75, 50, 1075, 950}, {0, 30, 800, 630}},          // larger than the area
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittedInto(c.place, area), c.fitted) << c.place.left << "," << c.place.top;
}

class WindowPlaceTest : public ProgramTest {
protected:
    TRect OpenedPlace() {
        ZarvikApp next;
        EXPECT_TRUE(next.Start());
        const TWindowAttr& attr = next.GetMainWindow()->Attr;
        return {attr.X, attr.Y, attr.X + attr.W, attr.Y + attr.H};
    }
};

TEST_F(WindowPlaceTest, ClosingKeepsThePlaceAndTheNextStartOpensThere) {
    StartProgram();
    EXPECT_EQ(Frame().GetRestoredRect(), kFirstPlace);
    Frame().MoveWindow(120, 80, 500, 380);
    app.RunUntilIdle();
    Frame().CloseWindow();
    app.RunUntilIdle();
    EXPECT_EQ(crt::ReadSetting("window"), "120,80,500,380");
    EXPECT_EQ(OpenedPlace(), (TRect{120, 80, 620, 460}));
}

TEST_F(WindowPlaceTest, APlaceOffTheScreenComesBackOntoIt) {
    ASSERT_TRUE(crt::WriteSetting("window", "5000,4000,500,380"));
    const TRect place = OpenedPlace();
    const TRect area = owl::GetWorkArea(place);
    EXPECT_EQ(place, (TRect{area.right - 500, area.bottom - 380, area.right, area.bottom}));
}

TEST_F(WindowPlaceTest, ADamagedPlaceGivesTheFirstOne) {
    for (const char* kept : {"", "1,2,3", "1,2,3,4,5", "a,b,c,d", "10,10,0,100", "10,10,-5,100",
                             "10,10,100,99999", " 1,2,3,4", "1,2,3,4x"}) {
        ASSERT_TRUE(crt::WriteSetting("window", kept));
        EXPECT_EQ(OpenedPlace(), kFirstPlace) << kept;
    }
}

}  // namespace
