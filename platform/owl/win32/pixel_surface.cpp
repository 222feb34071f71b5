// A pixel surface: a 32-bit top-down DIB section selected into a memory device context.
#include "platform/owl/backend/canvas.h"
#include "platform/owl/win32/gdi_canvas.h"

#include "platform/owl/win32/windows_api.h"

namespace {

class GdiPixelSurface : public owl::PixelSurface {
public:
    GdiPixelSurface(int width, int height) : Width(width), Height(height) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        Dc = CreateCompatibleDC(nullptr);
        Bitmap = CreateDIBSection(Dc, &info, DIB_RGB_COLORS, &Bits, nullptr, 0);
        Previous = SelectObject(Dc, Bitmap);
        Drawing = std::make_unique<GdiCanvas>(Dc);
    }
    ~GdiPixelSurface() override {
        Drawing.reset();
        SelectObject(Dc, Previous);
        DeleteObject(Bitmap);
        DeleteDC(Dc);
    }
    GdiPixelSurface(const GdiPixelSurface&) = delete;
    GdiPixelSurface& operator=(const GdiPixelSurface&) = delete;

    owl::Canvas& Surface() override { return *Drawing; }
    // GDI may still hold drawing back; the bits are whole once it is flushed.
    TPixels Pixels() override {
        GdiFlush();
        return {static_cast<const std::uint32_t*>(Bits), Width, Height};
    }

private:
    int Width;
    int Height;
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Previous = nullptr;
    void* Bits = nullptr;
    std::unique_ptr<GdiCanvas> Drawing;
};

}  // namespace

namespace owl {

std::unique_ptr<PixelSurface> MakePixelSurface(int width, int height) {
    return std::make_unique<GdiPixelSurface>(width, height);
}

}  // namespace owl
