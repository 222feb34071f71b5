// Painting and measuring: the backend's fonts, images and drawing surface, in pixels and cp1252
// (a bar's texts in UTF-8 too).
#pragma once

#include "platform/owl/color.h"
#include "platform/owl/log_font.h"
#include "platform/owl/pixels.h"
#include "platform/owl/point.h"
#include "platform/owl/rect.h"
#include "platform/owl/size.h"
#include "platform/owl/text_metric.h"

#include <memory>
#include <span>
#include <string_view>

namespace owl {

class FontPort {
public:
    virtual ~FontPort() = default;
    virtual const TTextMetric& Metrics() const = 0;
    virtual int TextWidth(std::string_view text) const = 0;
};

// The logical font as the window system matches it to an installed face.
std::unique_ptr<FontPort> MakeFont(const TLogFont& logFont);
// The window system's own font for text: a device context's before any is selected.
std::unique_ptr<FontPort> MakeSystemFont();

class ImagePort {
public:
    virtual ~ImagePort() = default;
    virtual TSize Size() const = 0;
};

// The image file found at a module's path; null when it cannot be read. With `faceIsClear`
// the classic light grey of a button face (192, 192, 192) is left out when it is drawn.
std::unique_ptr<ImagePort> LoadModuleImage(const char* path, bool faceIsClear);

enum class EdgeStyle { Plain, Raised, Recessed, Embossed };
enum class TextAlign { Left, Center, Right };
// How a text's bytes stand for its characters: the framework's cp1252, or UTF-8 where a text
// holds what cp1252 cannot, such as a path as the file system spells it.
enum class TextCoding { Cp1252, Utf8 };

// A drawing surface while it is painted, in the system's colours.
class Canvas {
public:
    virtual ~Canvas() = default;

    // The point of the drawing that comes to the surface's top-left corner.
    virtual void SetOrigin(const TPoint& origin) = 0;
    // Text in the colour with its cell's left-top corner at (x, y).
    virtual void DrawTextAt(int x, int y, std::string_view text, const FontPort& font,
                            const TColor& color) = 0;
    // The polygon through the points filled, its edge drawn one pixel wide, smoothed.
    virtual void DrawPolygon(std::span<const TPoint> points, const TColor& fill,
                             const TColor& edge) = 0;
    // Text in the window-text colour, aligned across the rectangle, centred down it, and cut
    // at its edges.
    virtual void DrawTextInRect(const TRect& rect, std::string_view text, TextCoding coding,
                                const FontPort& font, TextAlign align) = 0;
    virtual void FillButtonFace(const TRect& rect) = 0;
    virtual void DrawEdge(const TRect& rect, EdgeStyle style, int lineWidth) = 0;
    // Grey and flat when disabled.
    virtual void DrawImage(const ImagePort& image, const TPoint& at, bool disabled) = 0;
    // The pixels one to one, their top-left at the point.
    virtual void DrawPixels(const TPixels& pixels, const TPoint& at) = 0;
};

// Plain pixels of its own that a canvas draws into: 0xFFRRGGBB, black at first.
class PixelSurface {
public:
    virtual ~PixelSurface() = default;
    virtual Canvas& Surface() = 0;
    // What is drawn so far; valid while the surface lives.
    virtual TPixels Pixels() = 0;
};

std::unique_ptr<PixelSurface> MakePixelSurface(int width, int height);

}  // namespace owl
