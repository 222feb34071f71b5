// The map window as the program makes it: View -> Map opens and closes it, the choice is kept
// for the next start, it follows the save game the list shows, it says whether it shows the
// game's map or the schematic, and it zooms and pans as the keys and the pointer ask. A paint
// puts the core's pixels of what is visible on the window, the marks over them.
#include "program_fixture.h"
#include "quest_view_fixture.h"

#include "core/world_map/map_geometry.h"
#include "platform/crt/settings.h"
#include "platform/owl/color.h"
#include "platform/owl/messages.h"
#include "platform/owl/scroller.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/window_styles.h"
#include "res/resource_ids.h"
#include "tools/gamewriter/demo_map.h"
#include "tools/gamewriter/map_writer.h"
#include "ui/main_frame.h"
#include "ui/map_window.h"
#include "ui/map_zoom.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using world_map::MapScale;

// The save game with the party at the location slot and cell, as the game keeps them in the
// header.
std::vector<std::uint8_t> SaveWithParty(std::uint16_t slot, std::int16_t x, std::int16_t y) {
    std::vector<std::uint8_t> bytes = gamewriter::SaveGameBytes(gamewriter::AnnaSave());
    // Writes 16 bits with the low byte first: 400 is 0x0190 and becomes 0x90, 0x01. The checked
    // at() throws if the offset lies beyond the save game, instead of writing past its end.
    const auto put = [&bytes](std::size_t at, std::uint16_t value) {
        bytes.at(at) = static_cast<std::uint8_t>(value);
        bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
    };
    put(0x7C, slot);
    // The cast keeps the bits of a negative cell, so -1 is stored as 0xFFFF.
    put(0x7E, static_cast<std::uint16_t>(x));
    put(0x80, static_cast<std::uint16_t>(y));
    return bytes;
}

// What a paint put on the window: the pictures and the shapes over them.
class PixelRecordingDC : public RecordingDC {
public:
    // The bits lie row after row without gaps, so pixel (x, y) is at y * width + x, whatever row
    // step the source had. The point is where the picture's top left corner goes.
    struct Picture {
        std::vector<std::uint32_t> bits;
        int width;
        int height;
        TPoint at;
    };
    std::vector<Picture> Pictures;

    // Copies the pixels instead of keeping the pointer, so a picture stays as it was painted even
    // if the caller fills the same buffer again for the next part.
    bool DrawPixels(const TPixels& pixels, const TPoint& at) override {
        Picture picture{{}, pixels.Width, pixels.Height, at};
        for (int y = 0; y < pixels.Height; ++y) {
            // Rows are RowStep() apart in the source, which may be more than the width when a part
            // of a wider buffer is drawn; just Width pixels of each are taken.
            const std::uint32_t* row = pixels.Bits + y * pixels.RowStep();
            picture.bits.insert(picture.bits.end(), row, row + pixels.Width);
        }
        Pictures.push_back(std::move(picture));
        return true;
    }
};

class MapWindowTest : public ProgramTest {
protected:
    // The cast to a reference throws if the program's frame is not a MainFrame, so a test fails
    // there and not on a bad pointer later.
    MapWindow& Map() const { return dynamic_cast<MainFrame&>(Frame()).GetMap(); }
    // Toggles the map by the same command as the menu, sent to the view, and lets the pending
    // messages run so that the window's state can be checked right after.
    void MapCommand() {
        View().SendMessage(owl::WmCommand, CM_MAP, 0);
        app.RunUntilIdle();
    }
    // Puts the terrain and both sheets into the game directory. The tests that want the game's map
    // call it before StartProgram; without it the map is the schematic.
    void WriteMap() {
        gamewriter::WriteMapFiles(game.Root(), gamewriter::DemoTerrain({}),
                                  gamewriter::DemoSheetBytes(0), gamewriter::DemoSheetBytes(1));
    }
    // The scroller's position counts pixels at the current scale, so the same place on the map has
    // another position after a zoom. MiddleOnMap is what can be compared across scales.
    TPoint Position() const { return {Map().Scroller->XPos(), Map().Scroller->YPos()}; }
};

TEST_F(MapWindowTest, ViewMapOpensAndClosesTheFramesOwnWindow) {
    StartProgram();
    EXPECT_EQ(Frame().GetMenuItemText(CM_MAP), "&Map\tCtrl+M");
    EXPECT_TRUE(Frame().IsCommandEnabled(CM_MAP));
    EXPECT_FALSE(Map().IsOpen());
    EXPECT_EQ(Map().GetParent(), &Frame());
    // The window exists from the start, merely hidden; opening and closing change whether it is
    // shown, not whether it is there.
    ASSERT_TRUE(Map().IsWindow());
    EXPECT_TRUE(Map().GetPort()->IsTopLevel());

    MapCommand();
    EXPECT_TRUE(Map().IsOpen());
    // ShowWindow returns whether the window was visible before the call, so the result tells the
    // state that the command left behind.
    EXPECT_TRUE(Map().ShowWindow(owl::SwShow)) << "shown already";

    MapCommand();
    EXPECT_FALSE(Map().IsOpen());
    EXPECT_FALSE(Map().ShowWindow(owl::SwHide)) << "hidden already";

    // The close box hides it too; the window stays, ready to open again.
    MapCommand();
    Map().CloseWindow();
    app.RunUntilIdle();
    EXPECT_FALSE(Map().IsOpen());
    EXPECT_TRUE(Map().IsWindow());
}

TEST_F(MapWindowTest, WhetherItIsOpenIsKeptAsTheFrameCloses) {
    StartProgram();
    MapCommand();
    // Opening the map writes nothing yet; the setting appears when the frame closes.
    EXPECT_EQ(crt::ReadSetting("map"), std::nullopt) << "kept once, at the end";
    Frame().CloseWindow();
    app.RunUntilIdle();
    EXPECT_EQ(crt::ReadSetting("map"), "open");
}

TEST_F(MapWindowTest, AClosedMapIsKeptClosed) {
    ASSERT_TRUE(crt::WriteSetting("map", "open"));
    StartProgram();
    // The kept setting has opened the map at the start already, so this one command closes it.
    MapCommand();
    Frame().CloseWindow();
    app.RunUntilIdle();
    EXPECT_EQ(crt::ReadSetting("map"), "closed");
}

TEST_F(MapWindowTest, OpensAtTheStartWhenItWasOpenAtTheEnd) {
    ASSERT_TRUE(crt::WriteSetting("map", "open"));
    StartProgram();
    EXPECT_TRUE(Map().IsOpen());
}

TEST_F(MapWindowTest, StaysClosedAtTheStartUnlessItWasOpen) {
    // Just the exact word "open" opens the map; other values count as closed and raise no error.
    for (const char* kept : {"closed", "yes", ""}) {
        ASSERT_TRUE(crt::WriteSetting("map", kept));
        EXPECT_FALSE(MapWindow::WasOpen()) << kept;
    }
    StartProgram();
    EXPECT_FALSE(Map().IsOpen());
}

TEST_F(MapWindowTest, FollowsTheSaveGameTheListShows) {
    // The slot 0xFFFF stands for no city: the party is then known by its cell alone. The two saves
    // differ in both slot and cell, so a map still showing the first one loaded would be noticed.
    game.WriteSaveBytes("DKSAVE3.SAV", SaveWithParty(0xFFFF, 120, 400));
    game.WriteSaveBytes("DKSAVE4.SAV", SaveWithParty(1, 60, 70));
    StartProgram();
    MapCommand();
    ASSERT_TRUE(Map().GetFacts().party);
    EXPECT_EQ(Map().GetFacts().party->cell.x, 60) << "the newest save game";
    EXPECT_EQ(Map().GetFacts().party->city, 1);

    // The save game is changed through the list's view, with no call to the map, which has to take
    // over the new facts by itself.
    View().LoadSaveGame("3");
    app.RunUntilIdle();
    ASSERT_TRUE(Map().GetFacts().party);
    EXPECT_EQ(Map().GetFacts().party->cell.x, 120);
    EXPECT_EQ(Map().GetFacts().party->cell.y, 400);
    EXPECT_EQ(Map().GetFacts().party->city, std::nullopt) << "in the wilderness";
    const auto cities = gamewriter::AnnaSave().locations;
    // Names and places are both indexed by location slot, the same number as the party's city. The
    // size is asserted first because the lines below index without a check.
    ASSERT_EQ(Map().GetFacts().cityNames.size(), 92u);
    EXPECT_EQ(Map().GetFacts().cityNames[1], cities.at(1).name);
    EXPECT_EQ(Map().GetFacts().places.size(), cities.size());
    EXPECT_EQ(Map().GetFacts().places[2].x, cities.at(2).x);
}

TEST_F(MapWindowTest, SaysThatItShowsTheSchematicAndWhy) {
    StartProgram();
    MapCommand();
    // No map files were written for this test, so the program falls back to the schematic and puts
    // the reason in the caption.
    EXPECT_TRUE(Map().IsSchematic());
    EXPECT_EQ(Map().GetCaption(),
              "Zarvik Map - schematic: The game directory holds no \"DARKLAND.MAP\".");
}

TEST_F(MapWindowTest, SaysThatItShowsTheGamesMap) {
    WriteMap();
    StartProgram();
    MapCommand();
    EXPECT_FALSE(Map().IsSchematic());
    EXPECT_EQ(Map().GetCaption(), "Zarvik Map - the game's map");
}

TEST(MapZoom, StepsUpAndDownFromAnyScaleAndTheWholeMapFits) {
    // A scale to start from, then what one step in and one step out must give. At either end,
    // Enlarged(4) and Reduced(8), a further step changes nothing. Reduced(5) is not a step itself
    // and goes to its neighbours 4 and 6; Reduced(20) lies beyond the last step, and both
    // directions bring it back to 8.
    struct Case {
        MapScale from, in, out;
    };
    const Case cases[] = {
        {MapScale(), MapScale::Enlarged(2), MapScale::Reduced(2)},
        {MapScale::Reduced(8), MapScale::Reduced(6), MapScale::Reduced(8)},
        {MapScale::Enlarged(4), MapScale::Enlarged(4), MapScale::Enlarged(3)},
        {MapScale::Reduced(5), MapScale::Reduced(4), MapScale::Reduced(6)},
        {MapScale::Reduced(20), MapScale::Reduced(8), MapScale::Reduced(8)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapZoomedIn(c.from), c.in) << c.from.Down() << "/" << c.from.Up();
        EXPECT_EQ(MapZoomedOut(c.from), c.out) << c.from.Down() << "/" << c.from.Up();
    }
    const world_map::PixelSize map{5240, 3732};
    // The narrower fit decides: 5240 / 640 is 8.2 and needs 9, though 3732 / 480 would do with 8.
    // In 655 by 467 the reduction by 8 just fits, as 5240 / 8 is 655 and 3732 / 8 is 466.5,
    // rounded up to 467; one pixel less in width needs 9.
    EXPECT_EQ(WholeMapScale(map, {640, 480}), MapScale::Reduced(9));
    EXPECT_EQ(WholeMapScale(map, {655, 467}), MapScale::Reduced(8));
    EXPECT_EQ(WholeMapScale(map, {654, 467}), MapScale::Reduced(9));
    // A window larger than the map does not enlarge it: the scale stays one to one.
    EXPECT_EQ(WholeMapScale(map, {6000, 4000}), MapScale());
}

TEST_F(MapWindowTest, KeysZoomAboutTheMiddleAndPan) {
    StartProgram();
    Map().MoveWindow(735, 50, 400, 300);
    MapCommand();
    const TRect client = Map().GetClientRect();
    // 5240 by 3732 is the whole map in pixels at the scale of one to one; Size gives what it takes
    // up at the scale the window opened with.
    const world_map::PixelSize map = Map().GetScale().Size({5240, 3732});
    EXPECT_LE(map.width, client.Width()) << "the whole map first";
    EXPECT_LE(map.height, client.Height());

    PressKey(Map(), '0', true);
    EXPECT_EQ(Map().GetScale(), MapScale());
    Map().Scroller->ScrollTo(1000, 800);
    PressKey(Map(), owl::VkRight);
    PressKey(Map(), owl::VkDown);
    PressKey(Map(), owl::VkDown);
    // An arrow key scrolls by 32 pixels: once to the right makes 1000 into 1032, twice down makes
    // 800 into 864.
    EXPECT_EQ(Position(), (TPoint{1032, 864}));
    // Taken in map pixels at one to one, so it can be compared after the zoom although the scroll
    // position has changed.
    const world_map::PixelPoint middle = Map().MiddleOnMap();
    PressKey(Map(), owl::VkOemPlus, true);
    EXPECT_EQ(Map().GetScale(), MapScale::Enlarged(2));
    EXPECT_NEAR(Map().MiddleOnMap().x, middle.x, 1);
    EXPECT_NEAR(Map().MiddleOnMap().y, middle.y, 1);
    // Two steps from Enlarged(2), through one to one to Reduced(2): the key zooms with the
    // modifier and without it.
    PressKey(Map(), owl::VkOemMinus);
    PressKey(Map(), owl::VkOemMinus, true);
    EXPECT_EQ(Map().GetScale(), MapScale::Reduced(2));
    // The tolerance is 2 here because a window pixel at Reduced(2) covers two pixels of the map.
    EXPECT_NEAR(Map().MiddleOnMap().x, middle.x, 2);
    PressKey(Map(), owl::VkLeft);
    // Home goes back to the whole map as well as to its corner: at Reduced(2) the map would still
    // be 2620 pixels wide, far more than this window of 400 holds.
    PressKey(Map(), owl::VkHome);
    EXPECT_EQ(Position(), (TPoint{0, 0}));
    EXPECT_LE(Map().GetScale().Size({5240, 3732}).width, client.Width());

    PressKey(Map(), owl::VkEscape);
    EXPECT_FALSE(Map().IsOpen());
}

TEST_F(MapWindowTest, TheWheelZoomsAStepANotchWithCtrlOrWithout) {
    StartProgram();
    MapCommand();
    PressKey(Map(), '0', true);
    TurnWheel(Map(), 1);
    EXPECT_EQ(Map().GetScale(), MapScale::Enlarged(2));
    // Three notches back are three steps in one turn: from Enlarged(2) to one to one, to
    // Reduced(2), to Reduced(3).
    TurnWheel(Map(), -3, true);
    EXPECT_EQ(Map().GetScale(), MapScale::Reduced(3));
}

// The map's point under the pointer stays under it, zooming in and out; a wheel sent from a
// pointer outside the map (to the window with the focus) zooms about the middle.
TEST_F(MapWindowTest, TheWheelZoomsAboutThePointer) {
    StartProgram();
    MapCommand();
    PressKey(Map(), '0', true);
    // Turns a point of the window into a map pixel at one to one. At Enlarged(2), with Up 2 and
    // Down 1, a scroll position of 4060 and a pointer at 60 give 4120 / 2 = 2060, the same as 2000
    // + 60 before the zoom.
    const auto onMap = [this](const TPoint& at) {
        const MapScale scale = Map().GetScale();
        return TPoint{(Position().x + at.x) * scale.Down() / scale.Up(),
                      (Position().y + at.y) * scale.Down() / scale.Up()};
    };
    Map().Scroller->ScrollTo(2000, 1500);
    const TPoint pointer{60, 40};
    const TPoint under = onMap(pointer);
    TurnWheelAt(Map(), pointer, 1);
    EXPECT_EQ(Map().GetScale(), MapScale::Enlarged(2));
    EXPECT_NEAR(onMap(pointer).x, under.x, 1);
    EXPECT_NEAR(onMap(pointer).y, under.y, 1);
    const TRect client = Map().GetClientRect();
    // Five pixels inside the window's edge, so the point still counts as on the map while lying
    // far from the middle, where zooming about the wrong point would show clearly.
    const TPoint corner{client.Width() - 5, client.Height() - 5};
    const TPoint underCorner = onMap(corner);
    TurnWheelAt(Map(), corner, -2);
    EXPECT_EQ(Map().GetScale(), MapScale::Reduced(2));
    EXPECT_NEAR(onMap(corner).x, underCorner.x, 2);
    EXPECT_NEAR(onMap(corner).y, underCorner.y, 2);

    const world_map::PixelPoint middle = Map().MiddleOnMap();
    // Left of the window and below it. The step in from Reduced(2) leads to one to one, and the
    // middle stays where it was.
    TurnWheelAt(Map(), {-40, client.Height() + 40}, 1);
    EXPECT_EQ(Map().GetScale(), MapScale());
    EXPECT_NEAR(Map().MiddleOnMap().x, middle.x, 2);
    EXPECT_NEAR(Map().MiddleOnMap().y, middle.y, 2);
}

TEST_F(MapWindowTest, OpensWhereItWasAsTheFrameClosed) {
    // The setting holds left, top, width and height, while a TRect has right and bottom: 120 + 500
    // is 620 and 80 + 400 is 480.
    ASSERT_TRUE(crt::WriteSetting("map-window", "120,80,500,400"));
    StartProgram();
    MapCommand();
    EXPECT_EQ(Map().GetRestoredRect(), (TRect{120, 80, 620, 480}));
    // Moved after opening, so what is written at the end must come from the window and not be the
    // old setting passed on.
    Map().MoveWindow(60, 70, 450, 350);
    app.RunUntilIdle();
    Frame().CloseWindow();
    app.RunUntilIdle();
    EXPECT_EQ(crt::ReadSetting("map-window"), "60,70,450,350");
}

TEST_F(MapWindowTest, DraggingMovesTheMapWithThePointerAsFarAsItGoes) {
    StartProgram();
    Map().MoveWindow(735, 50, 400, 300);
    MapCommand();
    PressKey(Map(), '0', true);
    Map().Scroller->ScrollTo(0, 0);
    PressPointer(Map(), {200, 150});
    // Dragging right and down by 40 would ask for the position -40, -40, which lies outside the
    // map, so it stays at 0.
    MovePointer(Map(), {240, 190}, true);
    EXPECT_EQ(Position(), (TPoint{0, 0})) << "held at the map's edge";
    // The drag is measured from where the button went down, not from the last move: 200 - 150 is
    // 50 and 150 - 110 is 40. Counted from the move before, to 240, 190, it would have been 90 and
    // 80.
    MovePointer(Map(), {150, 110}, true);
    EXPECT_EQ(Position(), (TPoint{50, 40}));
    ReleasePointer(Map(), {150, 110});
    MovePointer(Map(), {100, 100}, false);
    EXPECT_EQ(Position(), (TPoint{50, 40})) << "no button, no drag";
}

TEST_F(MapWindowTest, APaintPutsTheCoresPixelsOfThePaintedPartWithNamesAndThePartyOverThem) {
    WriteMap();
    game.WriteSaveBytes("DKSAVE3.SAV", SaveWithParty(0xFFFF, 100, 300));
    StartProgram();
    MapCommand();
    PressKey(Map(), '0', true);
    // Round a name, across tiles.
    const auto& placed = Map().GetNames().PlacedAt(MapScale());
    ASSERT_FALSE(placed.empty());
    // Puts the first name's corner in the middle of an area of 400 by 300. Paint takes the area in
    // map pixels at the current scale, so the scroll position plays no part here.
    const TPoint corner{placed.front().rect.left - 200, placed.front().rect.top - 150};
    PixelRecordingDC dc;
    TRect area{corner.x, corner.y, corner.x + 400, corner.y + 300};
    Map().Paint(dc, true, area);
    EXPECT_EQ(dc.GetSelectedFont(), nullptr) << "Paint restores the font it found";
    // The parts put together, each pixel of the area once.
    world_map::PixelBuffer shown;
    shown.Resize(400, 300);
    // How often each pixel of the area was painted: 0 would be a gap between the parts, 2 a place
    // painted twice.
    std::vector<int> covered(400 * 300);
    for (const auto& picture : dc.Pictures)
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                // A picture's position is in map pixels; taking off the area's corner gives the
                // place in the buffer. The assertion below also keeps the two writes after it
                // within their bounds.
                const int ax = picture.at.x + x - area.left;
                const int ay = picture.at.y + y - area.top;
                ASSERT_TRUE(ax >= 0 && ax < 400 && ay >= 0 && ay < 300);
                ++covered[static_cast<std::size_t>(ay * 400 + ax)];
                shown.Row(ay)[ax] = picture.bits[static_cast<std::size_t>(y * picture.width + x)];
            }
    EXPECT_TRUE(std::ranges::all_of(covered, [](int n) { return n == 1; }));
    world_map::PixelBuffer named, terrain;
    // Shown renders the map with the names blended in, Drawing the same part without them. The
    // first must equal what was painted, the second tells which pixels the names changed.
    Map().Shown().Render(MapScale(), {corner.x, corner.y, 400, 300}, named);
    Map().Drawing().Render(MapScale(), {corner.x, corner.y, 400, 300}, terrain);
    EXPECT_EQ(shown.pixels, named.pixels);
    // The map's own pixels wherever no name lies, and names where they were placed.
    int named_pixels = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const TPoint at{area.left + x, area.top + y};
            // The rectangles exclude their right and bottom edges, as the names are placed.
            const bool inName = std::ranges::any_of(placed, [&](const MapNames::Placed& name) {
                return at.x >= name.rect.left && at.x < name.rect.right && at.y >= name.rect.top &&
                       at.y < name.rect.bottom;
            });
            // Outside the names the pixels must be equal to the terrain. Inside they may be,
            // between the letters, so the ones that differ are counted instead of each being
            // required to differ.
            if (!inName)
                ASSERT_EQ(shown.At(x, y), terrain.At(x, y)) << x << ", " << y;
            else
                named_pixels += shown.At(x, y) != terrain.At(x, y);
        }
    EXPECT_GT(named_pixels, 20) << "a name lies in the area";

    // The party's star centred on its cell, over the map.
    ASSERT_FALSE(dc.Shapes.empty());
    // The star is the last shape drawn, so nothing covers it. The middle of the box round its
    // points is compared with the centre of the party's cell from the save game above, 100, 300.
    const world_map::PixelPoint centre = world_map::MarkerCentre(100, 300);
    // Starting at the opposite extremes lets the first point replace all four values.
    int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    for (const TPoint& point : dc.Shapes.back().points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    EXPECT_NEAR((left + right) / 2, centre.x, 1);
    EXPECT_NEAR((top + bottom) / 2, centre.y, 2);
}

TEST_F(MapWindowTest, TheListedQuestsAreMarkedWithTheirCitiesLinesAndDeadlines) {
    StartProgram();
    MapCommand();
    // The vector counts from 0 and the quests' numbers from 1, so quests[0] is quest 1. Marks are
    // asked for by the same index in the tests below.
    const auto& quests = Map().GetFacts().quests;
    ASSERT_EQ(quests.size(), 3u);
    EXPECT_EQ(quests[0].number, 1);
    EXPECT_EQ(quests[0].place, gamewriter::kUlm);
    EXPECT_EQ(quests[0].home, std::nullopt) << "an item returned where it is asked for";
    EXPECT_TRUE(quests[0].daysLeft);
    EXPECT_EQ(quests[0].cities, std::nullopt) << "a city's line names no cities";
    EXPECT_EQ(quests[1].place, gamewriter::kEckburg);
    EXPECT_EQ(quests[1].home, gamewriter::kUlm);
    EXPECT_EQ(quests[1].daysLeft, std::nullopt) << "the start date is shown, not a due date";
    EXPECT_EQ(quests[1].cities, (std::array<int, 2>{gamewriter::kUlm, gamewriter::kAugsburg}));
    const core::QuestList& list = View().GetDocument().GetLines();
    // The list's lines run: 1 for quest 1, 2 empty, 3 and 4 for quest 2, 5 empty, and quest 3 from
    // 6 on. A quest's text joins its own lines with a line break.
    EXPECT_EQ(quests[0].text, list[1]);
    EXPECT_EQ(quests[1].text, list[3] + "\n" + list[4]) << "without the empty line after each";
    EXPECT_EQ(quests[2].line, 6u);
}

TEST_F(MapWindowTest, AClickOnAMarkSelectsItsQuestInTheListAndADragDoesNot) {
    StartProgram();
    MapCommand();
    PressKey(Map(), '0', true);
    const TPoint mark = Map().GetMarks().MarkPoint(0, MapScale());
    Map().Scroller->ScrollTo(mark.x - 200, mark.y - 150);
    // Worked out from the position the scroller really has, as ScrollTo may stop at the map's edge
    // before the mark reaches 200, 150.
    const TPoint client{mark.x - Map().Scroller->XPos(), mark.y - Map().Scroller->YPos()};
    PressPointer(Map(), client);
    MovePointer(Map(), {client.x + 30, client.y}, true);
    ReleasePointer(Map(), {client.x + 30, client.y});
    EXPECT_EQ(View().GetSelectedQuest(), std::nullopt) << "a drag";

    // The drag has moved the map, so the mark now lies elsewhere in the window and its point has
    // to be computed again.
    const TPoint now{mark.x - Map().Scroller->XPos(), mark.y - Map().Scroller->YPos()};
    PressPointer(Map(), now);
    // Let go one pixel beside where it was pressed: so small a movement is still a click, unlike
    // the 30 pixels before.
    ReleasePointer(Map(), {now.x + 1, now.y});
    EXPECT_EQ(View().GetSelectedQuest(), 1);
    EXPECT_EQ(Map().GetSelectedQuest(), 1);
}

TEST_F(MapWindowTest, AQuestSelectedInTheListIsCentredAndShownWithItsCities) {
    StartProgram();
    MapCommand();
    // At one to one the map is larger than the window and can scroll; with the whole map in view
    // there would be no room to bring a mark to the middle.
    PressKey(Map(), '0', true);
    View().SelectQuest(2);
    EXPECT_EQ(Map().GetSelectedQuest(), 2);
    const TPoint mark = Map().GetMarks().MarkPoint(1, MapScale());
    EXPECT_NEAR(Map().MiddleOnMap().x, mark.x, 1);
    EXPECT_NEAR(Map().MiddleOnMap().y, mark.y, 1);

    PixelRecordingDC dc;
    // The whole map at one to one, so that shapes far outside the visible part are recorded too.
    TRect all{0, 0, 5240, 3732};
    Map().Paint(dc, true, all);
    const TColor highlight = owl::GetSysColor(owl::ColorHighlight);
    // The shapes are told apart by their fill alone, each kind having a colour of its own.
    const auto count = [&](const TColor& fill) {
        return std::ranges::count_if(dc.Shapes,
                                     [&](const DrawnShape& shape) { return shape.fill == fill; });
    };
    EXPECT_EQ(count(highlight), 4) << "the mark framed";
    EXPECT_EQ(count(TColor{255, 255, 255}), 2) << "the two cities its line names";
    EXPECT_EQ(count(TColor{0, 114, 178}), 1) << "where the item is delivered";
    EXPECT_EQ(count(TColor{40, 40, 40}), 2) << "a line to each city";

    View().SelectQuest(std::nullopt);
    EXPECT_EQ(Map().GetSelectedQuest(), std::nullopt);
    // A fresh recorder, as shapes add up in the one used before. The other quests' marks record no
    // shape, so with nothing selected one is left.
    PixelRecordingDC none;
    Map().Paint(none, true, all);
    EXPECT_EQ(none.Shapes.size(), 1u) << "the party's star alone";
}

TEST_F(MapWindowTest, TheListSelectsAQuestByAClickAndMovesItWithTheArrowKeys) {
    StartProgram();
    const int lineTop = 20 + 2 * View().GetLineHeight();  // the margin, the title's two lines
    // Quest 2's second line: the fourth behind the title, quest 1's empty line before it.
    PressPointer(View(), {100, lineTop + 3 * View().GetLineStep() + 2});
    EXPECT_EQ(View().GetSelectedQuest(), 2);
    PressKey(View(), owl::VkUp);
    EXPECT_EQ(View().GetSelectedQuest(), 1);
    PressKey(View(), owl::VkUp);
    EXPECT_EQ(View().GetSelectedQuest(), 1) << "the first stays";
    // From quest 1 the three steps lead to 2, to 3, and then nowhere, as the last quest stays
    // selected just as the first does.
    PressKey(View(), owl::VkDown);
    PressKey(View(), owl::VkDown);
    PressKey(View(), owl::VkDown);
    EXPECT_EQ(View().GetSelectedQuest(), 3);

    RecordingDC dc;
    TRect everything = View().GetClientRect();
    View().Paint(dc, true, everything);
    const TColor text = owl::GetSysColor(owl::ColorHighlightText);
    std::vector<std::string> highlighted;
    // If the system had the same colour for highlighted and ordinary text, nothing would be
    // collected and the comparison below would fail, instead of taking every line for a
    // highlighted one.
    for (const DrawnText& drawn : dc.Drawn)
        if (drawn.color == text && drawn.color != owl::GetSysColor(owl::ColorWindowText))
            highlighted.push_back(drawn.text);
    const core::QuestList& list = View().GetDocument().GetLines();
    // Both lines of quest 3, and no line of another quest, are drawn in the highlight's text
    // colour.
    EXPECT_EQ(highlighted, (std::vector<std::string>{list[6], list[7]}));
    EXPECT_TRUE(std::ranges::any_of(dc.Shapes, [](const DrawnShape& shape) {
        return shape.fill == owl::GetSysColor(owl::ColorHighlight);
    }));

    View().CmReload();
    EXPECT_EQ(View().GetSelectedQuest(), std::nullopt) << "a save game shown anew";
}

// Its lines, then how far the place lies from the party.
TEST_F(MapWindowTest, ATooltipOnAMarkGivesItsQuestsLinesAndDistance) {
    StartProgram();
    MapCommand();
    PressKey(Map(), '0', true);
    const TPoint mark = Map().GetMarks().MarkPoint(1, MapScale());
    Map().Scroller->ScrollTo(mark.x - 200, mark.y - 150);
    const TPoint client{mark.x - Map().Scroller->XPos(), mark.y - Map().Scroller->YPos()};
    // Asked in the window's client coordinates, not the map's, so the scroll position is taken off
    // the mark first.
    const auto tip = Map().GetTooltip(client);
    ASSERT_TRUE(tip);
    const QuestOnMap& quest = Map().GetFacts().quests[1];
    EXPECT_EQ(tip->text, quest.text + "\n" + quest.bearing);
    EXPECT_NE(quest.bearing.find(" km "), std::string::npos) << quest.bearing;
    // The part is the area the tip holds for, also in client coordinates; it has to contain the
    // point asked about.
    EXPECT_TRUE(client.x >= tip->part.left && client.x < tip->part.right &&
                client.y >= tip->part.top && client.y < tip->part.bottom);
    EXPECT_FALSE(Map().GetTooltip({client.x, client.y + 60}));
    // The same text must come out when the pointer rests on the window, not just when the method
    // is called directly.
    EXPECT_EQ(WindowTooltipAt(Map(), client), tip->text);
}

TEST_F(MapWindowTest, AMapOpenedAfterAQuestWasSelectedCentresOnIt) {
    StartProgram();
    MapCommand();
    PressKey(Map(), '0', true);
    // Hides the map again, so the quest is selected while the window is not shown, and the
    // centring has to be made up for when it opens.
    MapCommand();
    View().SelectQuest(2);
    MapCommand();
    const TPoint mark = Map().GetMarks().MarkPoint(1, MapScale());
    EXPECT_NEAR(Map().MiddleOnMap().x, mark.x, 1);
    EXPECT_NEAR(Map().MiddleOnMap().y, mark.y, 1);
}

}  // namespace
