// The save game read whole, its scene worked out, the terrain drawn and encoded, and the file
// written in one piece.
#include "cli/map_command.h"

#include "cli/line_output.h"
#include "cli/map_places.h"
#include "cli/map_scene.h"
#include "cli/map_svg.h"
#include "cli/map_terrain.h"
#include "cli/mark_pixels.h"
#include "cli/png_file.h"
#include "core/header_text.h"
#include "core/last_error.h"
#include "core/save_directory.h"
#include "core/save_game_reader.h"
#include "core/world_map/map_cache.h"
#include "core/world_map/terrain_grid.h"
#include "platform/crt/file_write.h"

#include <cstdint>
#include <variant>

using namespace core;

namespace {

// World map dimensions in pixels at scale 1, derived from the grid so that the size limit below
// follows it.
constexpr world_map::PixelSize kMapSize =
    world_map::MapPixelSize(world_map::kGridWidth, world_map::kGridHeight);
// The whole map at scale 2; the encoder holds the image about twice over.
constexpr std::int64_t kMostImagePixels = std::int64_t{4} * kMapSize.width * kMapSize.height;

// Returns false so that a caller can store the reason and give up in one statement: return
// Fail(...).
bool Fail(const std::string& message) {
    SetLastError(message);
    return false;
}

bool WriteFile(const std::string& target, const std::string& bytes) {
    switch (crt::WriteFileAtomically(target, bytes)) {
    case crt::WriteResult::Written:
        return true;
    case crt::WriteResult::CannotCreate:
        return Fail("Couldn't create the map \"" + target + "\".");
    // Leaves the switch for the message after it, which also covers a result without a case of its
    // own.
    case crt::WriteResult::WriteFailed:
        break;
    }
    return Fail("Couldn't write the map \"" + target +
                "\" whole; a file of that name is left as it was.");
}

}  // namespace

// The suffix is a copy, so filling in the newest save's suffix here does not reach the caller.
bool WriteMap(const MapOptions& map, const std::string& target, SaveSuffix suffix, std::FILE* err) {
    if (suffix.empty() && !FindNewestSave(suffix))
        return false;
    auto read = ReadSaveGame(SaveGamePath(suffix), suffix);
    if (const auto* error = std::get_if<ReadError>(&read))
        return Fail(error->message);
    // Refers into `read`, which therefore has to outlive every use of `game`, down to the heading.
    const SaveGame& game = std::get<SaveGame>(read);
    const MapScene scene = SceneOf(game, map);
    const world_map::PixelSize size = ImageSize(scene);
    // Tested before any terrain is drawn, so an oversized request costs no image memory. The limit
    // itself passes: the whole map at scale 2 is allowed, at scale 3 (9 against 4 times the
    // pixels) refused, while a small cut may use a larger scale.
    if (std::int64_t{size.width} * size.height > kMostImagePixels)
        return Fail("The map would be " + std::to_string(size.width) + " x " +
                    std::to_string(size.height) +
                    " pixels, more than the whole map at scale 2: choose a smaller --map-scale.");
    world_map::MapCache cache;
    cache.Open(".");
    cache.SetPlaces(MapPlaces(game.locations));
    // Only a notice: the schematic is still drawn and written, and the result can be true.
    if (cache.IsSchematic())
        WriteMessage(err, "drew a schematic map: " + cache.SchematicReason());
    RgbImage image = TerrainImage(cache.Drawing(), scene);
    // Marks go into the pixels for a PNG only; for an SVG, MapSvg gets the scene along with the
    // bare terrain.
    if (map.png)
        DrawMarks(scene, image);
    const std::optional<std::string> png = PngBytes(image);
    if (!png)
        return Fail("Couldn't encode the map's image: out of memory.");
    if (map.png)
        return WriteFile(target, *png);
    MapHeading heading{TitleLine(game.facts), std::nullopt};
    if (cache.IsSchematic())
        heading.schematicReason = cache.SchematicReason();
    return WriteFile(target, MapSvg(scene, *png, heading));
}
