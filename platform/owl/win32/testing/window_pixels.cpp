// The window's client area copied from the screen into a 32-bit DIB section.
#include "platform/owl/testing/window_pixels.h"

#include "platform/owl/win32/window_handle.h"
#include "platform/owl/win32/windows_api.h"
#include "platform/owl/window.h"

// Blits a rectangle of the client area into a memory bitmap and returns its pixels as 0xRRGGBB,
// row by row from the top; without a window the result is empty.
std::vector<std::uint32_t> WindowPixels(TWindow& window, const TRect& rect) {
    const HWND hwnd = HandleOf(window);
    if (!hwnd)
        return {};
    const int width = rect.Width();
    const int height = rect.Height();
    BITMAPINFO info{};
    // The negative height puts the top row first: at width 10, pixel (3, 2) is element 23.
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HDC screen = GetDC(hwnd);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GDI may batch the blit, so it is flushed before the bits are read directly.
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> pixels(first, first + static_cast<std::size_t>(width) * height);
    for (std::uint32_t& pixel : pixels)
        pixel &= 0xFFFFFF;
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, screen);
    return pixels;
}
