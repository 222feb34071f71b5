// Painting and measuring with GDI: fonts from logical-font parameters, text and polygons in
// their colours, and the program's own bitmaps as a button draws them.
#include "platform/owl/backend/canvas.h"
#include "platform/owl/backend/toolkit.h"
#include "platform/owl/color.h"
#include "platform/owl/font_constants.h"
#include "platform/owl/testing/clipboard_text.h"
#include "platform/owl/win32/font_port.h"
#include "platform/owl/win32/gdi_canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// A white 32-bit surface to draw on, read back pixel by pixel.
class Surface {
public:
    // The negative height makes the bitmap top-down, so row 0 is the top one, and at 32 bits a
    // pixel the rows need no padding. At relies on both when it finds a pixel at y * Width + x.
    Surface(int width, int height) : Width(width), Height(height) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        Bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &Bits, nullptr, 0);
        Dc = CreateCompatibleDC(nullptr);
        // Previous keeps the context's original bitmap, because the destructor has to put it back
        // before Bitmap can be deleted.
        Previous = SelectObject(Dc, Bitmap);
        const RECT all{0, 0, width, height};
        FillRect(Dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Surface() {
        // The order matters: a bitmap still selected into a device context cannot be deleted, so
        // it is taken out first, then the context goes, then the bitmap.
        SelectObject(Dc, Previous);
        DeleteDC(Dc);
        DeleteObject(Bitmap);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC Dc;
    // 0xRRGGBB
    std::uint32_t At(int x, int y) const {
        // GDI may hold drawing calls back in a batch. Reading the bitmap's memory directly without
        // a flush could miss the latest of them.
        GdiFlush();
        // The mask drops the fourth byte, which carries no colour in a BI_RGB bitmap, so results
        // compare directly with 0xRRGGBB values.
        return static_cast<const std::uint32_t*>(Bits)[y * Width + x] & 0xFFFFFF;
    }
    int Count(std::uint32_t rgb) const {
        int count = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                count += At(x, y) == rgb;
        return count;
    }

private:
    int Width, Height;
    HBITMAP Bitmap;
    HGDIOBJ Previous;
    void* Bits = nullptr;
};

// A negative height asks for the size of the characters themselves, a positive one for the whole
// cell. Antialiasing is off so that text pixels have exactly the text colour and can be counted or
// compared.
TLogFont Arial(int height, int weight) {
    TLogFont font;
    font.FaceName = "Arial";
    font.Height = height;
    font.Weight = weight;
    font.Quality = NONANTIALIASED_QUALITY;
    return font;
}

TEST(GdiFont, TheLogicalFontDecidesHeightWeightAndWidths) {
    const auto small = owl::MakeFont(Arial(-12, FW_NORMAL));
    const auto large = owl::MakeFont(Arial(-24, FW_BOLD));
    // The cell height adds internal leading to the character height asked for, so 12 is a lower
    // bound and not the exact value.
    EXPECT_GE(small->Metrics().tmHeight, 12);
    EXPECT_GE(large->Metrics().tmHeight, 24);
    EXPECT_EQ(large->Metrics().tmHeight, large->Metrics().tmAscent + large->Metrics().tmDescent);
    EXPECT_EQ(small->Metrics().tmWeight, FW_NORMAL);
    EXPECT_EQ(large->Metrics().tmWeight, FW_BOLD);
    EXPECT_GT(large->TextWidth("Quests"), small->TextWidth("Quests"));
    EXPECT_GT(small->TextWidth("WWWW"), small->TextWidth("iiii"));
    EXPECT_EQ(small->TextWidth(""), 0);
}

// The text is cp1252: "\xFC" is the u with diaeresis, measured as the system measures it.
TEST(GdiFont, Cp1252TextIsMeasuredAsItsUnicodeCharacters) {
    const auto font = owl::MakeFont(Arial(-20, FW_NORMAL));
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, FontHandleOf(*font));
    SIZE size{};
    // The 8 counts UTF-16 units: six letters, the space and the euro sign. The system's own width
    // for them is the expected value.
    GetTextExtentPoint32W(dc, L"Br\u00FCder \u20AC", 8, &size);
    SelectObject(dc, previous);
    DeleteDC(dc);
    // The literal is split after \xFC because the d and e that follow are hexadecimal digits and
    // would be read as part of the escape. \x80 is the euro sign in cp1252.
    EXPECT_EQ(font->TextWidth("Br\xFC"
                              "der \x80"),
              size.cx);
}

TEST(GdiCanvas, TextAndPolygonsInTheirColours) {
    Surface surface(120, 60);
    GdiCanvas canvas(surface.Dc);
    const auto font = owl::MakeFont(Arial(-30, FW_BOLD));
    canvas.DrawTextAt(2, 2, "WX", *font, {0, 0, 255});
    // Counting exact blue works only because the font is not antialiased; blended edge pixels
    // would not match.
    EXPECT_GT(surface.Count(0x0000FF), 20);
    const std::array<TPoint, 3> triangle = {TPoint{70, 10}, TPoint{110, 10}, TPoint{90, 50}};
    // The first colour fills, the second outlines. At y = 20 the triangle reaches from x = 75 to
    // 105, so (90, 20) is fill; (90, 10) lies on its top edge; at y = 30 it begins at x = 80, so
    // (65, 30) stays white.
    canvas.DrawPolygon(triangle, {0, 255, 0}, {255, 0, 0});
    EXPECT_EQ(surface.At(90, 20), 0x00FF00u);
    EXPECT_EQ(surface.At(90, 10), 0xFF0000u);
    EXPECT_EQ(surface.At(65, 30), 0xFFFFFFu);
}

// A bar's text in either coding: the characters of the text, as the system draws them itself;
// a path in UTF-8 keeps the letters that cp1252 lacks.
TEST(GdiCanvas, TextInARectangleShowsTheCharactersOfItsCoding) {
    const auto font = owl::MakeFont(Arial(-20, FW_NORMAL));
    const TRect rect{4, 4, 196, 36};
    // Compares every pixel of two surfaces, which must both be 200 x 40, as the bounds are fixed
    // here.
    const auto same = [](const Surface& a, const Surface& b) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
                if (a.At(x, y) != b.At(x, y))
                    return false;
        return true;
    };
    // Draws the reference picture straight through GDI, with the same font and rectangle as the
    // canvas. DT_NOPREFIX keeps an ampersand from becoming an underline, and -1 means the text
    // ends at its null.
    const auto drawnBySystem = [&](Surface& surface, const wchar_t* text) {
        const HGDIOBJ previous = SelectObject(surface.Dc, FontHandleOf(*font));
        SetBkMode(surface.Dc, TRANSPARENT);
        SetTextColor(surface.Dc, ::GetSysColor(COLOR_WINDOWTEXT));
        RECT area{4, 4, 196, 36};
        DrawTextW(surface.Dc, text, -1, &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(surface.Dc, previous);
    };
    Surface utf8(200, 40), cp1252(200, 40), lodz(200, 40), questioned(200, 40), koeln(200, 40);
    // The bytes C5 81, C3 B3, d, C5 BA are the four characters that the system draws on lodz from
    // their UTF-16 form.
    GdiCanvas(utf8.Dc).DrawTextInRect(rect,
                                      "\xC5\x81\xC3\xB3"
                                      "d\xC5\xBA",
                                      owl::TextCoding::Utf8, *font, owl::TextAlign::Left);
    GdiCanvas(cp1252.Dc).DrawTextInRect(rect, "K\xF6ln", owl::TextCoding::Cp1252, *font,
                                        owl::TextAlign::Left);
    drawnBySystem(lodz, L"\u0141\u00F3d\u017A");
    drawnBySystem(questioned, L"?\u00F3d?");
    drawnBySystem(koeln, L"K\u00F6ln");
    EXPECT_TRUE(same(utf8, lodz));
    // Guards the check above it: if the font drew both texts alike, a match with lodz would prove
    // nothing.
    EXPECT_FALSE(same(lodz, questioned));
    EXPECT_TRUE(same(cp1252, koeln));
}

TEST(GdiCanvas, TheOriginMovesTheDrawing) {
    Surface surface(40, 40);
    GdiCanvas canvas(surface.Dc);
    // The origin is subtracted from each point: 110 - 100 and 210 - 200 put the square's corner at
    // (10, 10) and its far corner at (20, 20).
    canvas.SetOrigin({100, 200});
    const std::array<TPoint, 4> square = {TPoint{110, 210}, TPoint{120, 210}, TPoint{120, 220},
                                          TPoint{110, 220}};
    canvas.DrawPolygon(square, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(surface.At(15, 15), 0u);
    EXPECT_EQ(surface.At(25, 25), 0xFFFFFFu);
}

// Each pixel lands one to one, rows from the top, under the origin; what falls off the surface
// is cut away.
TEST(GdiCanvas, PixelsLandOneToOneUnderTheOrigin) {
    constexpr int kWidth = 30, kHeight = 20;
    std::vector<std::uint32_t> bits(kWidth * kHeight);
    // Each pixel encodes its own place, row in red and column in green, so a shifted, flipped or
    // mirrored picture shows up. Column 5 of row 2 is 0xFF020507.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            bits[y * kWidth + x] = 0xFF000000u | static_cast<std::uint32_t>(y << 16 | x << 8 | 7);
    Surface surface(40, 40);
    GdiCanvas canvas(surface.Dc);
    canvas.SetOrigin({100, 200});
    // Lands at (25, 30), so only the picture's first 15 columns and 10 rows fit on the 40 x 40
    // surface.
    canvas.DrawPixels({bits.data(), kWidth, kHeight}, {125, 230});
    // A part of the picture, 4 x 3 from its column 5, row 2, beside it.
    canvas.DrawPixels({bits.data() + 2 * kWidth + 5, 4, 3, kWidth}, {100, 200});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int px = x - 25, py = y - 30;
            const bool covered = px >= 0 && px < kWidth && py >= 0 && py < kHeight;
            const bool part = x < 4 && y < 3;
            // The part is read with the full picture's row length: surface pixel (0, 0) comes from
            // index 2 * 30 + 5 = 65. The top byte is masked off since At returns none.
            const std::uint32_t expected = part      ? bits[(y + 2) * kWidth + x + 5] & 0xFFFFFF
                                           : covered ? bits[py * kWidth + px] & 0xFFFFFF
                                                     : 0xFFFFFFu;
            EXPECT_EQ(surface.At(x, y), expected) << x << ", " << y;
        }
    }
}

// The glyph's button-face grey shows what lies under it; disabled, the glyph is grey.
TEST(GdiImage, ProgramBitmapsWithTheirFaceClear) {
    const auto glyph = owl::LoadModuleImage("#201", true);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->Size(), (TSize{20, 20}));
    const auto picture = owl::LoadModuleImage("IDB_BITMAP1", false);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Size(), (TSize{200, 125}));
    // A name that yields no image gives null, and so does a null name.
    EXPECT_EQ(owl::LoadModuleImage("#206", true), nullptr);
    EXPECT_EQ(owl::LoadModuleImage("NO_SUCH_BITMAP", true), nullptr);
    EXPECT_EQ(owl::LoadModuleImage(nullptr, true), nullptr);

    // The same resource loaded plainly, with its grey intact, tells which pixels should turn
    // clear. This handle belongs to the test, which deletes it at the end.
    const auto source = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(201), IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(source, nullptr);
    const HDC sourceDc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(sourceDc, source);
    Surface shown(20, 20), greyed(20, 20);
    GdiCanvas(shown.Dc).DrawImage(*glyph, {0, 0}, false);
    GdiCanvas(greyed.Dc).DrawImage(*glyph, {0, 0}, true);
    int clear = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const COLORREF pixel = GetPixel(sourceDc, x, y);
            // A COLORREF holds red in its lowest byte, so the channels are reordered to match At.
            const std::uint32_t rgb =
                GetRValue(pixel) << 16 | GetGValue(pixel) << 8 | GetBValue(pixel);
            const bool face = rgb == 0xC0C0C0;
            clear += face;
            EXPECT_EQ(shown.At(x, y), face ? 0xFFFFFFu : rgb) << x << "," << y;
            const std::uint32_t grey = greyed.At(x, y);
            // Equal red, green and blue make a grey of some shade; the white of clear pixels
            // passes as well.
            EXPECT_TRUE(grey >> 16 == (grey & 0xFF) && (grey & 0xFF) == ((grey >> 8) & 0xFF));
        }
    }
    // Of the 20 x 20 = 400 pixels some must be clear and some not, or the loop would have tested
    // only one of the two cases.
    EXPECT_GT(clear, 0);
    EXPECT_LT(clear, 400);
    SelectObject(sourceDc, previous);
    DeleteDC(sourceDc);
    DeleteObject(source);
}

TEST(Clipboard, TextGoesThereAsUnicodeAndComesBackAsUtf8) {
    const std::string text = "Br\xC3\xBC"
                             "der vom Rhein\r\nN\xC3\xBCrnberg";
    ASSERT_TRUE(owl::SetClipboardText(text));
    EXPECT_EQ(ClipboardText(), text);
    // GetClipboardData needs the clipboard open. The handle it returns stays the clipboard's, so
    // it is locked and unlocked here but not freed.
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto* wide = static_cast<const wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::wstring(wide), L"Br\u00FCder vom Rhein\r\nN\u00FCrnberg");
    GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
    CloseClipboard();
}

}  // namespace

namespace {

// The theme's colours of what is selected, as the system gives them.
TEST(SystemColor, TheHighlightColoursAreTheSystems) {
    for (const int index : {COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT}) {
        const COLORREF system = ::GetSysColor(index);
        // The :: picks the system's function over the one in owl, and its packed COLORREF is taken
        // apart into the channels of a TColor.
        EXPECT_EQ(owl::GetSysColor(index),
                  (TColor{GetRValue(system), GetGValue(system), GetBValue(system)}))
            << index;
    }
}

}  // namespace
