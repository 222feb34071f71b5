// Cell pictures cut from their sheets: the cell of sheet row r and column c has its top-left
// pixel at (16c, 12r), and each sheet's pictures take that sheet's own palette.
#include "core/world_map/cell_pictures.h"

namespace world_map {

CellPictures::CellPictures(const std::array<MapSheet, kSheets>& sheets)
    : pixels_(static_cast<std::size_t>(kCount) * kCellHeight * kCellWidth),
      runs_(static_cast<std::size_t>(kCount) * kCellHeight) {
    for (int picture = 0; picture < kCount; ++picture) {
        const MapSheet& sheet =
            sheets[static_cast<std::size_t>(picture / (kSheetRows * kSheetColumns))];
        const int left = picture % kSheetColumns * kCellWidth;
        const int top = picture / kSheetColumns % kSheetRows * kCellHeight;
        for (int row = 0; row < kCellHeight; ++row) {
            Colour* colours = pixels_.data() + (picture * kCellHeight + row) * kCellWidth;
            RowRuns& runs = runs_[static_cast<std::size_t>(picture * kCellHeight + row)];
            for (int x = 0; x < kCellWidth; ++x) {
                const std::uint8_t index = sheet.image.At(left + x, top + row);
                colours[x] = sheet.palette.colours[index];
                if (index == 0)
                    continue;
                if (runs.count > 0 &&
                    runs.runs[runs.count - 1].start + runs.runs[runs.count - 1].length == x)
                    ++runs.runs[runs.count - 1].length;
                else
                    runs.runs[runs.count++] = {static_cast<std::uint8_t>(x), 1};
            }
        }
    }
}

}  // namespace world_map
