// Bitmap resources read into premultiplied 32-bit pictures that AlphaBlend draws.
#include "platform/owl/win32/image_port.h"

#include "platform/owl/win32/resource_name.h"
#include "platform/owl/win32/win32_window.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Glyphs are drawn on the classic light grey of a button face; it becomes the face of ours.
constexpr std::uint32_t kGlyphFace = 0xC0C0C0;

// The negative height puts the top row first in memory. Pixels of 32 bits need no row padding, so
// reading and writing through this layout lets one index mean the same pixel on both sides.
BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// The pixels of a bitmap as 0x00RRGGBB, top row first.
std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap, int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    BITMAPINFO info = TopDown32(width, height);
    const HDC dc = GetDC(nullptr);
    const int rows =
        GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    // A partial read counts as a failure, which the caller sees as an empty vector.
    if (rows != height)
        pixels.clear();
    return pixels;
}

// Grey and lighter, as a disabled button shows its glyph.
std::uint32_t Greyed(std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // The weights add up to 256, so white stays 255 after the shift.
    const std::uint32_t luminance = (r * 77 + g * 150 + b * 29) >> 8;
    // Squeezes the result into 128 to 255: black gives 128, white 255, and pure red, with
    // luminance 76, gives 166.
    const std::uint32_t grey = 128 + luminance / 2;
    return grey << 16 | grey << 8 | grey;
}

// Builds a new bitmap that the caller owns, or null on failure. The face colour is tested before
// greying, so the same pixels are clear in both pictures. Alpha is either 0 or 255, which is why
// premultiplying needs no arithmetic.
HBITMAP PictureOf(const std::vector<std::uint32_t>& pixels, int width, int height, bool faceIsClear,
                  bool grey) {
    BITMAPINFO info = TopDown32(width, height);
    void* bits = nullptr;
    const HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!picture)
        return nullptr;
    auto* out = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The top byte is masked off so that the comparison with the face sees colour alone.
        const std::uint32_t rgb = pixels[i] & 0xFFFFFF;
        // Premultiplied: a clear pixel is all zero.
        out[i] = faceIsClear && rgb == kGlyphFace ? 0 : 0xFF000000u | (grey ? Greyed(rgb) : rgb);
    }
    return picture;
}

}  // namespace

GdiImage::~GdiImage() {
    DeleteObject(Normal);
    DeleteObject(Grey);
}

namespace owl {

// Gives null for a null path, a resource that does not load, unreadable pixels or a picture that
// cannot be made.
std::unique_ptr<ImagePort> LoadModuleImage(const char* path, bool faceIsClear) {
    if (!path)
        return nullptr;
    const ResourceName name(path);
    const auto bitmap = static_cast<HBITMAP>(
        LoadImageW(ProgramInstance(), name.Get(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return nullptr;
    BITMAP shape{};
    GetObjectW(bitmap, sizeof shape, &shape);
    const std::vector<std::uint32_t> pixels = PixelsOf(bitmap, shape.bmWidth, shape.bmHeight);
    // The pixels are copied by now, so the loaded bitmap is no longer needed.
    DeleteObject(bitmap);
    if (pixels.empty())
        return nullptr;
    const HBITMAP normal = PictureOf(pixels, shape.bmWidth, shape.bmHeight, faceIsClear, false);
    const HBITMAP grey = PictureOf(pixels, shape.bmWidth, shape.bmHeight, faceIsClear, true);
    // One picture may exist without the other, so both are released; DeleteObject merely fails on
    // null.
    if (!normal || !grey) {
        DeleteObject(normal);
        DeleteObject(grey);
        return nullptr;
    }
    // From here the image owns both bitmaps and deletes them in its destructor.
    return std::make_unique<GdiImage>(normal, grey, TSize{shape.bmWidth, shape.bmHeight});
}

}  // namespace owl
