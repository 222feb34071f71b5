// A device context that draws into plain pixels of its own, black at first: a picture made once
// and then put on the screen, or read pixel by pixel, many times.
#pragma once

#include "platform/owl/dc.h"
#include "platform/owl/pixels.h"

#include <memory>

namespace owl {
class PixelSurface;
}  // namespace owl

namespace owl_detail {
// Made before the device context that draws on it.
struct SurfaceOwner {
    std::unique_ptr<owl::PixelSurface> Owned;
};
}  // namespace owl_detail

class TMemoryDC : private owl_detail::SurfaceOwner, public TDC {
public:
    TMemoryDC(int width, int height);
    ~TMemoryDC() override;

    bool TextOut(int x, int y, std::string_view text) override;
    bool Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) override;
    bool DrawPixels(const TPixels& pixels, const TPoint& at) override;

    // What is drawn so far; valid while the device context lives.
    TPixels GetPixels() const;
};
