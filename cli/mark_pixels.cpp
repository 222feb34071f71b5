// Each shape is drawn once as coverage, on a grid of 4 x 4 samples a pixel, with an outline a
// pixel wide on its edge as an SVG viewer strokes it; the digits are a 5 x 7 pixel face with a
// rim. All in whole numbers and correctly rounded arithmetic, so every system draws the same.
#include "cli/mark_pixels.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

using namespace core;

namespace {

constexpr int kSamples = 4;  // each way, a pixel
constexpr int kSamplesAPixel = kSamples * kSamples;

// How much of each pixel of a box the outline and the fill cover, in samples.
struct Sprite {
    ImageBox box;
    std::vector<std::uint8_t> ink;
    std::vector<std::uint8_t> fill;
};

struct Corner {
    double x;
    double y;
};

bool Inside(std::span<const Corner> polygon, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// The square of the distance from a point to the polygon's edge.
double EdgeDistanceSquared(std::span<const Corner> polygon, double x, double y) {
    double least = 1e300;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Corner& a = polygon[j];
        const Corner& b = polygon[i];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = dx * dx + dy * dy;
        const double along =
            length == 0 ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length, 0.0, 1.0);
        const double ex = a.x + along * dx - x;
        const double ey = a.y + along * dy - y;
        least = std::min(least, ex * ex + ey * ey);
    }
    return least;
}

Sprite ShapeSprite(std::span<const Corner> polygon, const ImageBox& box) {
    Sprite sprite{box, {}, {}};
    const auto pixels = static_cast<std::size_t>((box.right - box.left) * (box.bottom - box.top));
    sprite.ink.assign(pixels, 0);
    sprite.fill.assign(pixels, 0);
    std::size_t at = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x, ++at)
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double px = x + (sx + 0.5) / kSamples;
                    const double py = y + (sy + 0.5) / kSamples;
                    if (EdgeDistanceSquared(polygon, px, py) <= 0.25)
                        ++sprite.ink[at];
                    else if (Inside(polygon, px, py))
                        ++sprite.fill[at];
                }
    return sprite;
}

Sprite KindSprite(MarkKind kind) {
    std::vector<Corner> polygon;
    for (const MarkCorner& corner : MarkOutline(kind))
        polygon.push_back({double(corner.x - kMarkHalf), double(corner.y - kMarkHalf)});
    return ShapeSprite(polygon, {-kMarkHalf - 1, -kMarkHalf - 1, kMarkHalf + 1, kMarkHalf + 1});
}

Sprite StarSprite() {
    std::vector<Corner> polygon;
    for (const world_map::PixelPoint& point : kPartyStar)
        polygon.push_back({double(point.x), double(point.y)});
    return ShapeSprite(polygon, kPartyBox);
}

std::uint8_t Mixed(std::uint8_t under, std::uint8_t ink, int inkCover, std::uint8_t fill,
                   int fillCover) {
    const int rest = kSamplesAPixel - inkCover - fillCover;
    return static_cast<std::uint8_t>(
        (under * rest + ink * inkCover + fill * fillCover + kSamplesAPixel / 2) / kSamplesAPixel);
}

// The image and where in it map pixel 0, 0 at the scene's scale would lie.
struct Canvas {
    RgbImage& image;
    world_map::PixelPoint origin;

    // A pixel of the scene's image, if the image holds it.
    std::uint8_t* Pixel(int x, int y) {
        x -= origin.x;
        y -= origin.y;
        if (x < 0 || y < 0 || x >= image.width || y >= image.height)
            return nullptr;
        return image.At(x, y);
    }

    void Blend(const Sprite& sprite, world_map::PixelPoint at, const MarkColour& fill) {
        std::size_t i = 0;
        for (int y = sprite.box.top; y < sprite.box.bottom; ++y)
            for (int x = sprite.box.left; x < sprite.box.right; ++x, ++i) {
                std::uint8_t* pixel = Pixel(at.x + x, at.y + y);
                if (!pixel)
                    continue;
                const int ink = sprite.ink[i];
                const int cover = sprite.fill[i];
                pixel[0] = Mixed(pixel[0], kInk.red, ink, fill.red, cover);
                pixel[1] = Mixed(pixel[1], kInk.green, ink, fill.green, cover);
                pixel[2] = Mixed(pixel[2], kInk.blue, ink, fill.blue, cover);
            }
    }

    void Put(int x, int y, const MarkColour& colour) {
        if (std::uint8_t* pixel = Pixel(x, y)) {
            pixel[0] = colour.red;
            pixel[1] = colour.green;
            pixel[2] = colour.blue;
        }
    }
};

// The digits 0 to 9 in rows of five pixels, the top row first, the leftmost pixel the highest
// bit.
constexpr int kDigitWidth = 5;
constexpr int kDigitHeight = 7;
constexpr std::array<std::array<std::uint8_t, kDigitHeight>, 10> kDigits{{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
}};

bool DigitPixel(char digit, int x, int y) {
    if (x < 0 || y < 0 || x >= kDigitWidth || y >= kDigitHeight)
        return false;
    const auto& rows = kDigits[static_cast<std::size_t>(digit - '0')];
    return (rows[static_cast<std::size_t>(y)] >> (kDigitWidth - 1 - x) & 1) != 0;
}

// The number's rim first, then its letters over it, so that no digit's rim covers the one
// beside it; the number is centred on the mark's row, east of its shape.
void DrawNumber(Canvas& canvas, const std::string& number, world_map::PixelPoint at) {
    const int top = at.y - kDigitHeight / 2;
    for (const bool rim : {true, false}) {
        int left = at.x;
        for (const char digit : number) {
            for (int y = -1; y <= kDigitHeight; ++y)
                for (int x = -1; x <= kDigitWidth; ++x) {
                    bool near = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            near = near || DigitPixel(digit, x + dx, y + dy);
                    if (DigitPixel(digit, x, y))
                        canvas.Put(left + x, top + y, rim ? kRim : kInk);
                    else if (rim && near)
                        canvas.Put(left + x, top + y, kRim);
                }
            left += kDigitAdvance;
        }
    }
}

}  // namespace

void DrawMarks(const MapScene& scene, RgbImage& image) {
    Canvas canvas{image, {scene.area.left * scene.scale, scene.area.top * scene.scale}};
    const auto inImage = [&](world_map::PixelPoint point) {
        return world_map::PixelPoint{point.x * scene.scale, point.y * scene.scale};
    };
    if (scene.party)
        canvas.Blend(StarSprite(), inImage(*scene.party), kPartyFill);
    std::array<std::optional<Sprite>, 4> sprites;
    for (const QuestMark& quest : scene.quests) {
        auto& sprite = sprites[static_cast<std::size_t>(quest.kind)];
        if (!sprite)
            sprite = KindSprite(quest.kind);
        const world_map::PixelPoint at = inImage(quest.centre);
        canvas.Blend(*sprite, {at.x + quest.shift, at.y}, MarkFill(quest.kind));
        DrawNumber(canvas, quest.number, {at.x + quest.shift + kNumberLeft, at.y});
    }
}
