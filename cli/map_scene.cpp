// The scene worked out from the save game's records and tables: the same places, cities and
// numbers as the quest list's lines.
#include "cli/map_scene.h"

#include "cli/map_places.h"
#include "core/nearest_city.h"
#include "core/quest_output.h"
#include "core/quest_writer.h"
#include "core/world_map/terrain_grid.h"

#include <algorithm>
#include <array>
#include <map>

using namespace core;

namespace {

constexpr world_map::PixelSize kMapSize =
    world_map::MapPixelSize(world_map::kGridWidth, world_map::kGridHeight);
// Map pixels kept round what the map is cut to: room for the names of the cities at its edge.
constexpr int kMargin = 48;
// A map cut smaller than this shows too little around a lone quest to find it by.
constexpr world_map::PixelSize kLeastCut{480, 360};

// Every quest's lines as the list holds them (cp1252), without the separator that ends them.
class QuestLines : public LineSink {
public:
    explicit QuestLines(const SaveGame& game) {
        QuestOutput out(*this);
        WriteQuestLines(game, out);
    }
    void Line(std::string_view line) override { lines_.emplace_back(line); }

    // The quest's lines, which follow the lines of the quests before it, without the blanks
    // that end some of them.
    std::string Next(const QuestRecord& quest) {
        std::string text;
        const auto count = static_cast<std::size_t>(LineCount(quest));
        for (std::size_t i = 0; i + 1 < count && next_ + i < lines_.size(); ++i) {
            const std::string& line = lines_[next_ + i];
            if (i != 0)
                text += '\n';
            text.append(line, 0, line.find_last_not_of(' ') + 1);
        }
        next_ += count;
        return text;
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

std::vector<QuestMark> QuestMarks(const SaveGame& game) {
    const LocationTable& locations = game.locations;
    const CitySearch cities(locations);
    QuestLines lines(game);
    std::vector<QuestMark> marks;
    std::map<int, int> beside;  // image pixels the marks of a place take so far
    int number = 0;
    for (const QuestRecord& record : game.quests) {
        ++number;
        const std::string text = lines.Next(record);
        const std::optional<MapSpot> place = SpotOfSlot(locations, record.place);
        if (!place)
            continue;
        QuestMark mark{std::to_string(number),
                       MarkKindOf(DaysLeft(record, game.facts.date)),
                       place->centre,
                       0,
                       {},
                       text};
        if (record.NamesNearestCities()) {
            const TwoNearestCitiesResult nearest = cities.TwoNearest(record.place);
            for (const NearestCityResult& city : {nearest.first, nearest.second})
                if (const auto spot = SpotOfSlot(locations, city.city))
                    mark.cities.push_back(spot->centre);
        }
        int& taken = beside[record.place];
        mark.shift = taken;
        const ImageBox box = MarkBox(mark.number);
        taken += box.right - box.left;
        marks.push_back(std::move(mark));
    }
    return marks;
}

world_map::PixelPoint InImage(world_map::PixelPoint point, int scale) {
    return {point.x * scale, point.y * scale};
}

ImageBox BoxOf(const QuestMark& mark, int scale) {
    const world_map::PixelPoint at = InImage(mark.centre, scale);
    return MarkBox(mark.number).Moved({at.x + mark.shift, at.y});
}

// The cities the player's eye goes to first: the party's own, then those the quests' lines
// name, each once, then every other city.
std::vector<CityCandidate> CityCandidates(const SaveGame& game) {
    std::vector<int> slots;
    const std::optional<int> partySlot = PartySlot(game);
    const int partyCity = partySlot && *partySlot < LocationTable::kCities ? *partySlot : -1;
    if (partyCity >= 0)
        slots.push_back(partyCity);
    const CitySearch search(game.locations);
    for (const QuestRecord& record : game.quests) {
        if (record.NamesNearestCities()) {
            const TwoNearestCitiesResult nearest = search.TwoNearest(record.place);
            slots.push_back(nearest.first.city);
            slots.push_back(nearest.second.city);
        }
        for (const int slot : {static_cast<int>(record.place), static_cast<int>(record.home)})
            if (slot >= 0 && slot < LocationTable::kCities)
                slots.push_back(slot);
    }
    for (int slot = 0; slot < LocationTable::kCities; ++slot)
        slots.push_back(slot);
    std::array<bool, LocationTable::kCities> seen{};
    std::vector<CityCandidate> candidates;
    for (const int slot : slots) {
        const auto spot = SpotOfSlot(game.locations, slot);
        if (seen[static_cast<std::size_t>(slot)] || !spot)
            continue;
        seen[static_cast<std::size_t>(slot)] = true;
        candidates.push_back(
            {spot->centre, std::string(game.locations.Name(slot)), slot == partyCity});
    }
    return candidates;
}

// The points the cut must hold, in image pixels: every mark whole, the party's star, the
// cities the quests' lines name and the party's city.
std::vector<ImageBox> WhatTheCutHolds(const MapScene& scene, const SaveGame& game) {
    std::vector<ImageBox> boxes;
    for (const QuestMark& mark : scene.quests) {
        boxes.push_back(BoxOf(mark, scene.scale));
        for (const world_map::PixelPoint& city : mark.cities) {
            const world_map::PixelPoint at = InImage(city, scene.scale);
            boxes.push_back({at.x, at.y, at.x, at.y});
        }
    }
    for (const QuestRecord& record : game.quests)
        if (record.HasHome())
            if (const auto home = SpotOfSlot(game.locations, record.home)) {
                const world_map::PixelPoint at = InImage(home->centre, scene.scale);
                boxes.push_back({at.x, at.y, at.x, at.y});
            }
    if (scene.party)
        boxes.push_back(kPartyBox.Moved(InImage(*scene.party, scene.scale)));
    if (const auto slot = PartySlot(game))
        if (const auto city = SpotOfSlot(game.locations, *slot)) {
            const world_map::PixelPoint at = InImage(city->centre, scene.scale);
            boxes.push_back({at.x, at.y, at.x, at.y});
        }
    return boxes;
}

// One side of the cut: at least `least` long about the middle of what it must hold, within
// the map's `length`.
void FitSide(int& low, int& high, int least, int length) {
    low -= kMargin;
    high += kMargin;
    if (high - low < least) {
        const int middle = (low + high) / 2;
        low = middle - least / 2;
        high = low + least;
    }
    if (high - low >= length) {
        low = 0;
        high = length;
        return;
    }
    const int past = std::max(0, high - length) - std::max(0, -low);
    low -= past;
    high -= past;
}

world_map::PixelRect CutArea(const std::vector<ImageBox>& boxes, int scale) {
    if (boxes.empty())
        return {0, 0, kMapSize.width, kMapSize.height};
    ImageBox all = boxes.front();
    for (const ImageBox& box : boxes)
        all = {std::min(all.left, box.left), std::min(all.top, box.top),
               std::max(all.right, box.right), std::max(all.bottom, box.bottom)};
    int left = world_map::FloorDiv(all.left, scale);
    int top = world_map::FloorDiv(all.top, scale);
    int right = -world_map::FloorDiv(-all.right, scale);
    int bottom = -world_map::FloorDiv(-all.bottom, scale);
    FitSide(left, right, kLeastCut.width, kMapSize.width);
    FitSide(top, bottom, kLeastCut.height, kMapSize.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

MapScene SceneOf(const SaveGame& game, const MapOptions& options) {
    MapScene scene;
    scene.scale = options.scale;
    scene.quests = QuestMarks(game);
    if (const auto party = SpotOfParty(game.party))
        scene.party = party->centre;
    scene.area = options.whole ? world_map::PixelRect{0, 0, kMapSize.width, kMapSize.height}
                               : CutArea(WhatTheCutHolds(scene, game), scene.scale);
    std::vector<ImageBox> taken;
    for (const QuestMark& mark : scene.quests)
        taken.push_back(BoxOf(mark, scene.scale));
    if (scene.party)
        taken.push_back(kPartyBox.Moved(InImage(*scene.party, scene.scale)));
    const world_map::PixelRect& area = scene.area;
    const ImageBox frame{area.left * scene.scale, area.top * scene.scale,
                         area.Right() * scene.scale, area.Bottom() * scene.scale};
    scene.names = PlaceNames(CityCandidates(game), std::move(taken), frame, scene.scale);
    return scene;
}

world_map::PixelSize ImageSize(const MapScene& scene) {
    return {scene.area.width * scene.scale, scene.area.height * scene.scale};
}
