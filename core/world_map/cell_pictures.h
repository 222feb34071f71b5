// The pictures of both sheets' cells in colour, made once per map: each row of a picture with
// its opaque pixels (colour index 0 is transparent) in runs, to be copied whole.
#pragma once

#include "core/world_map/colour.h"
#include "core/world_map/map_geometry.h"
#include "core/world_map/map_sheet.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace world_map {

class CellPictures {
public:
    // One picture per terrain code and sheet column.
    static constexpr int kCount = kSheets * kSheetRows * kSheetColumns;
    static constexpr int Id(int code, int column) { return code * kSheetColumns + column; }

    struct Run {
        std::uint8_t start;
        std::uint8_t length;
    };

    explicit CellPictures(const std::array<MapSheet, kSheets>& sheets);

    // The kCellWidth colours of one row of a picture.
    const Colour* Row(int picture, int row) const {
        return pixels_.data() + (picture * kCellHeight + row) * kCellWidth;
    }
    std::span<const Run> Runs(int picture, int row) const {
        const RowRuns& runs = runs_[static_cast<std::size_t>(picture * kCellHeight + row)];
        return {runs.runs.data(), runs.count};
    }

private:
    struct RowRuns {
        std::uint8_t count = 0;
        std::array<Run, kCellWidth / 2> runs{};  // opaque and transparent pixels alternate
    };

    std::vector<Colour> pixels_;
    std::vector<RowRuns> runs_;
};

}  // namespace world_map
