// MapWindow: the map drawn for the part of the window being painted, its scale and scroll
// position, and the keys and the pointer that move them.
#include "ui/map_window.h"

#include "core/world_map/map_geometry.h"
#include "platform/crt/current_dir.h"
#include "platform/crt/settings.h"
#include "platform/owl/dc.h"
#include "platform/owl/key_state.h"
#include "platform/owl/messages.h"
#include "platform/owl/scroller.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/window_styles.h"
#include "ui/map_zoom.h"
#include "ui/quest_document.h"
#include "ui/window_place.h"

#include <cstdlib>

using world_map::MapScale;

namespace {

// Shows a save game's map in a scrollable window and turns input into scrolling, zooming and
// picking quests. SaveGameShown only marks the facts as stale; Refresh, run from there on an open
// map and from Open and Paint, takes them and rebuilds places, names, marks, picture and tiles
// together. Scroll positions are in pixels of the map at the current scale, and SetScale converts
// them when the scale changes. Selected is an index into Facts.quests, while callers outside deal
// in quest numbers.
constexpr const char* kCaption = "Zarvik Map";
constexpr const char* kOpenKey = "map";
constexpr int kArrowStep = 32;
// A press and release closer than this is a click, not a drag.
constexpr int kClickSlack = 4;

// The high bit tells that the key is down; the low bit is only its toggle state, so the whole
// value would not do.
bool CtrlHeld() {
    return (owl::GetKeyState(owl::VkControl) & 0x8000) != 0;
}

}  // namespace

const TResponseTable<MapWindow> MapWindow::Responses = {
    EvSizeEntry<&MapWindow::EvSize>(),
    EvKeyDownEntry<&MapWindow::EvKeyDown>(),
    EvLButtonDownEntry<&MapWindow::EvLButtonDown>(),
    EvMouseMoveEntry<&MapWindow::EvMouseMove>(),
    EvLButtonUpEntry<&MapWindow::EvLButtonUp>(),
    EvMouseWheelEntry<&MapWindow::EvMouseWheel>(),
    EvCloseEntry<&MapWindow::EvClose>(),
};

MapWindow::MapWindow(TWindow* owner) : TWithResponses(owner, kCaption) {
    Attr.Style = owl::WsPopup | owl::WsHScroll | owl::WsVScroll;
    const TRect place = StartPlace(kMapPlaceKey, kFirstMapPlace);
    Attr.X = place.left;
    Attr.Y = place.top;
    Attr.W = place.Width();
    Attr.H = place.Height();
    // A negative height asks for the height of the characters, without the font's internal
    // leading.
    NameFont = std::make_unique<TFont>("Arial", -11, 0, 0, 0, owl::FwBold,
                                       owl::FfSwiss | owl::VariablePitch);
    MarkFont = std::make_unique<TFont>("Arial", -11, 0, 0, 0, owl::FwBold,
                                       owl::FfSwiss | owl::VariablePitch);
    // Made here already so that Shown has a picture to return before the first Refresh.
    Picture.emplace(Cache.Drawing(), Names, Marks);
}

MapWindow::~MapWindow() = default;

bool MapWindow::WasOpen() {
    return crt::ReadSetting(kOpenKey) == "open";
}

void MapWindow::SetupWindow() {
    TWindow::SetupWindow();
    // One unit is one pixel both ways, so XPos and YPos can be added to client points directly.
    // The range of 0 is replaced at once by UpdateScrollRange.
    Scroller = std::make_unique<TScroller>(this, 1, 1, 0, 0);
    UpdateScrollRange();
}

void MapWindow::SaveGameShown(const QuestDocument& document) {
    // Both flags fall even if the pointer is the same, as the document may hold another save game
    // by now.
    Document = &document;
    FactsTaken = false;
    FactsDrawn = false;
    if (Opened) {
        Refresh();
        Invalidate();
    }
}

// A long list's facts cost a search for every quest's cities: a closed map waits for them.
const MapFacts& MapWindow::CurrentFacts() {
    // SelectQuest may come here while the map is closed, so Facts can be newer than Marks until
    // the next Refresh.
    if (!FactsTaken) {
        Facts = Document ? MapFactsOf(*Document) : MapFacts{};
        FactsTaken = true;
    }
    return Facts;
}

void MapWindow::Refresh() {
    if (FactsDrawn)
        return;
    CurrentFacts();
    Cache.Open(crt::CurrentDirectory().value_or(""));
    Cache.SetPlaces(Facts.places);
    // Drawing the labels is the costly part, so they are kept while the names stay the same; the
    // places are set every time.
    if (Facts.cityNames != NamesMade) {
        NamesMade = Facts.cityNames;
        Names.SetNames(NamesMade, *NameFont);
    }
    Names.SetPlaces(Facts.places, Facts.party ? Facts.party->city : std::nullopt);
    Marks.SetQuests(Facts.quests, Facts.places, *MarkFont);
    // An index past the end of the new list must go, as GetSelectedQuest reads Facts.quests with
    // it unchecked.
    if (Selected && *Selected >= Facts.quests.size())
        Selected.reset();
    // The picture holds references, so it is built again on the drawing the cache gives after
    // Open. The tiles were made from the former picture and go with it.
    Picture.emplace(Cache.Drawing(), Names, Marks);
    Tiles.Clear();
    FactsDrawn = true;
    UpdateCaption();
    UpdateScrollRange();
}

void MapWindow::UpdateCaption() {
    SetCaption(Cache.IsSchematic() ? std::string(kCaption) + " - schematic: " + SchematicReason()
                                   : std::string(kCaption) + " - the game's map");
}

void MapWindow::KeepForNextStart() const {
    (void)crt::WriteSetting(kOpenKey, Opened ? "open" : "closed");
    SavePlace(kMapPlaceKey, GetRestoredRect());
}

void MapWindow::Open() {
    Opened = true;
    Refresh();
    ShowWindow(owl::SwShowNormal);
    // Later opens keep the scale and the scroll position. Centring on a selected quest has to
    // follow, because ShowWholeMap scrolls to the corner.
    if (!Scaled)
        ShowWholeMap();
    // A quest selected while the map was closed is where it opens.
    if (Selected)
        CentreOn(Marks.MarkPoint(*Selected, Scale));
}

void MapWindow::Close() {
    Opened = false;
    // Otherwise a release that arrives after hiding could still count as a click.
    DragStart.reset();
    ShowWindow(owl::SwHide);
}

// The close box hides the window: it stays the frame's, ready to open again.
void MapWindow::EvClose() {
    Close();
}

void MapWindow::UpdateScrollRange() {
    if (!Scroller)
        return;
    const world_map::PixelSize size = Scale.Size(Cache.Drawing().Size());
    const TRect client = GetClientRect();
    // The last position puts the map's far edge at the window's edge: 2000 pixels of map in a
    // client area 800 wide scroll from 0 to 1200.
    Scroller->SetRange(size.width - client.Width(), size.height - client.Height());
}

void MapWindow::EvSize(unsigned sizeType, const TSize& clientSize) {
    TWindow::EvSize(sizeType, clientSize);
    if (sizeType != owl::SizeMinimized)
        UpdateScrollRange();
}

TPoint MapWindow::ClientMiddle() const {
    const TRect client = GetClientRect();
    return {client.Width() / 2, client.Height() / 2};
}

world_map::PixelPoint MapWindow::MiddleOnMap() const {
    const TPoint middle = ClientMiddle();
    const int x = Scroller ? Scroller->XPos() : 0;
    const int y = Scroller ? Scroller->YPos() : 0;
    // From scaled pixels back to the game's own: scrolled to 300 with the middle at 200, at 2 up
    // and 1 down, gives 500 * 1 / 2 = 250.
    return {(x + middle.x) * Scale.Down() / Scale.Up(), (y + middle.y) * Scale.Down() / Scale.Up()};
}

void MapWindow::SetScale(MapScale scale, const TPoint& anchor) {
    // Set before the early return, so that choosing the scale already in use counts as a choice
    // too.
    Scaled = true;
    if (scale == Scale || !Scroller)
        return;
    // The map point under the anchor, in the game's own pixels, stays under it.
    const long long mapX = (static_cast<long long>(Scroller->XPos()) + anchor.x) * Scale.Down();
    const long long mapY = (static_cast<long long>(Scroller->YPos()) + anchor.y) * Scale.Down();
    // mapX and mapY are not yet divided by the old Up; scaled does it in one division with the new
    // Down, so that rounding happens once. From 1:1 to 2:1, scrolled to 100 with the anchor at 50,
    // 150 becomes 300 and the new position is 250.
    const int oldUp = Scale.Up();
    Scale = scale;
    // The range has to be that of the new scale before ScrollTo asks for a position in it.
    UpdateScrollRange();
    const auto scaled = [&](long long map) {
        return static_cast<int>(map * Scale.Up() / (static_cast<long long>(oldUp) * Scale.Down()));
    };
    Scroller->ScrollTo(scaled(mapX) - anchor.x, scaled(mapY) - anchor.y);
    Invalidate();
}

void MapWindow::ZoomIn() {
    SetScale(MapZoomedIn(Scale), ClientMiddle());
}

void MapWindow::ZoomOut() {
    SetScale(MapZoomedOut(Scale), ClientMiddle());
}

void MapWindow::ZoomNormal() {
    SetScale(MapScale(), ClientMiddle());
}

void MapWindow::ShowWholeMap() {
    const TRect client = GetClientRect();
    SetScale(WholeMapScale(Cache.Drawing().Size(), {client.Width(), client.Height()}), {0, 0});
    // SetScale returns early when the scale is already right, so the scroll to the corner is asked
    // for here.
    Scroller->ScrollTo(0, 0);
}

void MapWindow::EvKeyDown(unsigned key, unsigned, unsigned) {
    const int x = Scroller->XPos();
    const int y = Scroller->YPos();
    const TRect client = GetClientRect();
    switch (key) {
    case owl::VkLeft:
        Scroller->ScrollTo(x - kArrowStep, y);
        break;
    case owl::VkRight:
        Scroller->ScrollTo(x + kArrowStep, y);
        break;
    case owl::VkUp:
        Scroller->ScrollTo(x, y - kArrowStep);
        break;
    case owl::VkDown:
        Scroller->ScrollTo(x, y + kArrowStep);
        break;
    case owl::VkPrior:
        Scroller->ScrollTo(x, y - client.Height());
        break;
    case owl::VkNext:
        Scroller->ScrollTo(x, y + client.Height());
        break;
    case owl::VkHome:
        ShowWholeMap();
        break;
    case owl::VkOemPlus:
    case owl::VkAdd:
        ZoomIn();
        break;
    case owl::VkOemMinus:
    case owl::VkSubtract:
        ZoomOut();
        break;
    // Without Ctrl, 0 and M do nothing and are not passed on to DefaultProcessing either.
    case '0':
        if (CtrlHeld())
            ZoomNormal();
        break;
    case 'M':
        if (CtrlHeld())
            Close();
        break;
    case owl::VkEscape:
        Close();
        break;
    default:
        DefaultProcessing();
        break;
    }
}

void MapWindow::EvLButtonDown(unsigned, const TPoint& point) {
    DragStart = point;
    // EvMouseMove measures from this pair and not from the move before, so no error adds up during
    // a drag.
    DragScroll = {Scroller->XPos(), Scroller->YPos()};
}

void MapWindow::EvMouseMove(unsigned modKeys, const TPoint& point) {
    if (!DragStart || !(modKeys & owl::MkLButton))
        return;
    // The map follows the pointer: pressed at x 50 with the scroll at 100, a move to 30 scrolls to
    // 100 - (30 - 50) = 120.
    Scroller->ScrollTo(DragScroll.x - (point.x - DragStart->x),
                       DragScroll.y - (point.y - DragStart->y));
}

// A click, the pointer hardly moved, picks the quest whose mark it is on.
void MapWindow::EvLButtonUp(unsigned, const TPoint& point) {
    if (!DragStart)
        return;
    // Both directions must stay below the slack: 3 pixels each way is a click, 4 in either is a
    // drag.
    const bool click = std::abs(point.x - DragStart->x) < kClickSlack &&
                       std::abs(point.y - DragStart->y) < kClickSlack;
    DragStart.reset();
    if (!click)
        return;
    // The index from Marks fits Facts.quests because Refresh makes the marks from that very list.
    if (const auto quest = Marks.QuestAt(OnMap(point), Scale); quest && QuestPicked)
        QuestPicked(Facts.quests[*quest].number);
}

std::optional<owl::WindowTip> MapWindow::GetTooltip(const TPoint& point) {
    const auto quest = Marks.QuestAt(OnMap(point), Scale);
    if (!quest)
        return std::nullopt;
    // MarkRect is in map pixels at the scale; taking off the scroll position gives the client
    // area's, which the tip is returned in.
    const TRect mark = Marks.MarkRect(*quest, Scale);
    const int x = Scroller->XPos();
    const int y = Scroller->YPos();
    const QuestOnMap& shown = Facts.quests[*quest];
    return owl::WindowTip{shown.text + "\n" + shown.bearing,
                          {mark.left - x, mark.top - y, mark.right - x, mark.bottom - y}};
}

TPoint MapWindow::OnMap(const TPoint& client) const {
    return {client.x + Scroller->XPos(), client.y + Scroller->YPos()};
}

void MapWindow::CentreOn(const TPoint& onMap) {
    const TPoint middle = ClientMiddle();
    Scroller->ScrollTo(onMap.x - middle.x, onMap.y - middle.y);
}

void MapWindow::SelectQuest(std::optional<int> number) {
    Selected.reset();
    if (number) {
        // Asked through CurrentFacts so that a closed map finds the number in the new save game.
        // An unknown number leaves nothing selected, and of equal numbers the last one counts.
        const std::vector<QuestOnMap>& quests = CurrentFacts().quests;
        for (std::size_t quest = 0; quest < quests.size(); ++quest)
            if (quests[quest].number == *number)
                Selected = quest;
    }
    // On a closed map the marks may still be those of an earlier save game; Open centres after its
    // Refresh.
    if (Selected && Opened)
        CentreOn(Marks.MarkPoint(*Selected, Scale));
    Invalidate();
}

std::optional<int> MapWindow::GetSelectedQuest() const {
    return Selected ? std::optional(Facts.quests[*Selected].number) : std::nullopt;
}

// About the pointer, as it is over the map; the wheel may come to the window with the focus
// from a pointer elsewhere, and then the zoom is about the middle as for the keys.
void MapWindow::EvMouseWheel(unsigned, int zDelta, const TPoint& point) {
    TPoint anchor = point;
    // Wheel messages carry screen coordinates, unlike the button and move messages.
    ScreenToClient(anchor);
    const TRect client = GetClientRect();
    if (anchor.x < 0 || anchor.y < 0 || anchor.x >= client.right || anchor.y >= client.bottom)
        anchor = ClientMiddle();
    // Turns add up until they make a notch of 120: three of 50 zoom one step and leave 30. A turn
    // the other way first uses up what is left.
    WheelTurn += zDelta;
    for (; WheelTurn >= owl::WheelDelta; WheelTurn -= owl::WheelDelta)
        SetScale(MapZoomedIn(Scale), anchor);
    for (; WheelTurn <= -owl::WheelDelta; WheelTurn += owl::WheelDelta)
        SetScale(MapZoomedOut(Scale), anchor);
}

// Only the part being painted is drawn, from tiles of the map with its names, each made once
// at its scale: a pan paints the strip it uncovers.
void MapWindow::Paint(TDC& dc, bool, TRect& rect) {
    // Returns at once when nothing is stale; otherwise the picture and the tiles must be renewed
    // before the tiles are asked for.
    Refresh();
    Tiles.ForEachPart(*Picture, Scale, {rect.left, rect.top, rect.Width(), rect.Height()},
                      [&dc](const world_map::PixelBuffer& tile, world_map::PixelRect part,
                            world_map::PixelPoint at) {
                          dc.DrawPixels(
                              {tile.Row(part.top) + part.left, part.width, part.height, tile.width},
                              {at.x, at.y});
                      });
    // Drawn straight to the window and not into the tiles, so a new selection needs a repaint but
    // no new tiles. The party comes last and lies on top.
    PaintSelected(dc);
    PaintParty(dc);
}
