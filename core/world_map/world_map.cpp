// The map's three files read through the run-time's files, so their names match in any case
// and no link leads outside the game directory, as for every other file of the game.
#include "core/world_map/world_map.h"

#include "core/world_map/map_messages.h"
#include "platform/crt/dos_path.h"
#include "platform/crt/file_read.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace world_map {
namespace {

// What `decode` makes of the file's bytes, read at most one past `mostBytes`; else the message
// that names the file and says what is wrong with it.
template <typename T, typename Decode>
Decoded<T> DecodedFile(const char* path, std::size_t mostBytes, Decode decode) {
    const auto bytes = crt::ReadFileStart(path, mostBytes + 1);
    if (!bytes)
        return Decoded<T>::Damaged(crt::ResolveDosPath(path) ? UnreadableMapFileMessage(path)
                                                             : MissingMapFileMessage(path));
    Decoded<T> decoded = decode(std::span<const std::uint8_t>(*bytes));
    if (!decoded.value)
        decoded.damage = DamagedMapFileMessage(path, decoded.damage);
    return decoded;
}

Decoded<MapSheet> DecodeSheet(std::span<const std::uint8_t> bytes) {
    Decoded<PicFile> file = DecodePicFile(bytes);
    if (!file.value)
        return Decoded<MapSheet>::Damaged(std::move(file.damage));
    return SheetOf(std::move(*file.value));
}

}  // namespace

WorldMap LoadWorldMap() {
    Decoded<TerrainGrid> grid =
        DecodedFile<TerrainGrid>(kMapFilePath, kMostMapFileBytes, DecodeMapFile);
    if (!grid.value)
        return {std::nullopt, std::move(grid.damage)};
    GameMap map{std::move(*grid.value), {}};
    for (std::size_t index = 0; index < map.sheets.size(); ++index) {
        Decoded<MapSheet> sheet =
            DecodedFile<MapSheet>(kSheetPaths[index], kMostPicFileBytes, DecodeSheet);
        if (!sheet.value)
            return {std::nullopt, std::move(sheet.damage)};
        map.sheets[index] = std::move(*sheet.value);
    }
    return {std::move(map), {}};
}

}  // namespace world_map
