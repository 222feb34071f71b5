// A device context: the selected font, measuring text in it, drawing text and shapes.
#pragma once

#include "platform/owl/color.h"
#include "platform/owl/pixels.h"
#include "platform/owl/point.h"
#include "platform/owl/size.h"
#include "platform/owl/text_metric.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

class TFont;

namespace owl {
class Canvas;
class FontPort;

// Indexes of GetDeviceCaps.
constexpr int LogPixelsX = 88;
constexpr int LogPixelsY = 90;

}  // namespace owl

class TDC {
public:
    virtual ~TDC();
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    // The font must outlive its selection. RestoreFont goes back to the font that was
    // selected before the first SelectObject since the last restore.
    void SelectObject(const TFont& font);
    void RestoreFont();
    const TFont* GetSelectedFont() const { return Selected; }  // null: the device's own font

    // LOGPIXELSX and LOGPIXELSY: the screen's logical resolution; 0 for other indexes.
    int GetDeviceCaps(int index) const;
    bool GetTextMetrics(TTextMetric& metrics) const;
    TSize GetTextExtent(std::string_view text) const;

    // The colour TextOut draws in; black until it is set.
    void SetTextColor(const TColor& color) { TextColor = color; }
    const TColor& GetTextColor() const { return TextColor; }

    // Draws cp1252 text with its cell's left-top corner at (x, y); false where the device
    // cannot be drawn on. What falls outside the part being painted is clipped away.
    virtual bool TextOut(int x, int y, std::string_view text);
    // Fills the polygon through the points and draws its edge one pixel wide; false where the
    // device cannot be drawn on.
    virtual bool Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge);
    // Copies the pixels one to one with their top-left at the point; false where the device
    // cannot be drawn on.
    virtual bool DrawPixels(const TPixels& pixels, const TPoint& at);

    // The surface being painted; null where the device cannot be drawn on.
    owl::Canvas* GetCanvas() const { return Surface; }
    // The selected font's backend font, else the device's own.
    const owl::FontPort& CurrentFont() const;

protected:
    explicit TDC(owl::Canvas* surface = nullptr);

private:
    owl::Canvas* Surface;
    const TFont* Selected = nullptr;
    TColor TextColor;
    std::optional<const TFont*> BeforeSelection;
    mutable std::unique_ptr<owl::FontPort> DeviceFont;  // made when first asked for
};
