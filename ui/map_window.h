// The world map in a window of its own beside the quest list, owned by the frame: the game's
// map of the game directory (or the schematic that stands in for it) with the party of the
// save game the list shows, zoomed in whole-number steps and panned by dragging, the scroll
// bars and the arrow keys.
#pragma once

#include "core/world_map/map_cache.h"
#include "core/world_map/map_scale.h"
#include "core/world_map/tile_cache.h"
#include "platform/owl/font.h"
#include "platform/owl/point.h"
#include "platform/owl/rect.h"
#include "platform/owl/window.h"
#include "ui/map_facts.h"
#include "ui/map_marks.h"
#include "ui/map_names.h"
#include "ui/map_picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QuestDocument;

class MapWindow : public TWithResponses<MapWindow, TWindow> {
public:
    static const TResponseTable<MapWindow> Responses;

    // The frame that owns the window.
    explicit MapWindow(TWindow* owner);
    ~MapWindow() override;

    // Whether the map was open when the program last ended.
    static bool WasOpen();
    // Keeps whether it is open, and its place and size, for the next start; a settings file
    // that cannot be written only loses them.
    void KeepForNextStart() const;

    // The list shows the document's save game, of the game directory that is the current
    // directory; a closed map takes it in and draws it once it opens. The document must stay
    // while the window does.
    void SaveGameShown(const QuestDocument& document);

    // Shows or hides the window.
    void Open();
    void Close();
    bool IsOpen() const { return Opened; }

    void ZoomIn();
    void ZoomOut();
    // The game's own pixels.
    void ZoomNormal();
    void ShowWholeMap();
    world_map::MapScale GetScale() const { return Scale; }
    // The map pixel, at the game's own scale, that lies at the middle of the window.
    world_map::PixelPoint MiddleOnMap() const;

    const MapFacts& GetFacts() const { return Facts; }
    const world_map::MapDrawing& Drawing() const { return Cache.Drawing(); }
    const MapNames& GetNames() const { return Names; }
    const MapMarks& GetMarks() const { return Marks; }
    // What the window shows under the party and the selected quest: the map with the names
    // and the quests' marks.
    const world_map::MapDrawing& Shown() const { return *Picture; }

    // Told the number of the quest whose mark is clicked.
    void SetQuestPicked(std::function<void(int number)> picked) { QuestPicked = std::move(picked); }
    // The quest the list has selected now (its number), none for nothing: the map centres on
    // it and shows its place, the two cities its line names and where it ends.
    void SelectQuest(std::optional<int> number);
    std::optional<int> GetSelectedQuest() const;
    bool IsSchematic() const { return Cache.IsSchematic(); }
    const std::string& SchematicReason() const { return Cache.SchematicReason(); }

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // Over a quest's mark: the quest's line or lines.
    std::optional<owl::WindowTip> GetTooltip(const TPoint& point) override;

protected:
    void SetupWindow() override;

private:
    void EvSize(unsigned sizeType, const TSize& clientSize);
    void EvKeyDown(unsigned key, unsigned repeatCount, unsigned flags);
    void EvLButtonDown(unsigned modKeys, const TPoint& point);
    void EvMouseMove(unsigned modKeys, const TPoint& point);
    void EvLButtonUp(unsigned modKeys, const TPoint& point);
    // With Ctrl or without: a step a notch, the small turns of a touchpad added up, about the
    // pointer.
    void EvMouseWheel(unsigned modKeys, int zDelta, const TPoint& point);
    void EvClose();

    // Brings the map up to date with the save game shown.
    void Refresh();
    // The facts of the save game shown, taken from the document when first asked for.
    const MapFacts& CurrentFacts();
    void UpdateCaption();
    void UpdateScrollRange();
    // The scale changes about a point of the client area, which keeps its place on the map.
    void SetScale(world_map::MapScale scale, const TPoint& anchor);
    TPoint ClientMiddle() const;
    void PaintParty(TDC& dc);
    void PaintSelected(TDC& dc);
    // A point of the client area on the map at the scale.
    TPoint OnMap(const TPoint& client) const;
    void CentreOn(const TPoint& onMap);

    world_map::MapCache Cache;
    const QuestDocument* Document = nullptr;  // none before a save game is shown
    MapFacts Facts;
    bool FactsTaken = false;  // whether the facts are those of the save game shown
    bool FactsDrawn = false;  // whether the cache and the picture are
    bool Opened = false;
    bool Scaled = false;  // a scale was chosen: the first open shows the whole map
    world_map::MapScale Scale;
    MapMarks Marks;
    std::unique_ptr<TFont> MarkFont;
    std::optional<MapPicture> Picture;
    world_map::TileCache Tiles;           // of the picture
    std::optional<std::size_t> Selected;  // index of the selected quest
    std::function<void(int)> QuestPicked;
    std::optional<TPoint> DragStart;  // where the left button went down
    TPoint DragScroll;                // the scroll position then
    int WheelTurn = 0;                // not yet a whole notch
    std::unique_ptr<TFont> NameFont;
    MapNames Names;
    std::vector<std::string> NamesMade;  // the names that Names has drawn
};
