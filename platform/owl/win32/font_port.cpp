// Logical-font parameters handed to CreateFontW, and the measures a device context gives.
#include "platform/owl/win32/font_port.h"

#include "platform/owl/win32/win32_text.h"

namespace {

// The one device context that measures text, compatible with the screen.
HDC MeasuringDc() {
    // Made on first use and then shared by all measuring here, so whoever selects a font into it
    // must put the previous one back.
    static const HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

TTextMetric MeasuresOf(HFONT font) {
    const HDC dc = MeasuringDc();
    // Restores the previous font on return. GDI doesn't delete a font that is still selected into
    // a device context, so ~GdiFont relies on this.
    const SelectedObject selected(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    TTextMetric measures;
    measures.tmHeight = tm.tmHeight;
    measures.tmAscent = tm.tmAscent;
    measures.tmDescent = tm.tmDescent;
    measures.tmInternalLeading = tm.tmInternalLeading;
    measures.tmExternalLeading = tm.tmExternalLeading;
    measures.tmAveCharWidth = tm.tmAveCharWidth;
    measures.tmMaxCharWidth = tm.tmMaxCharWidth;
    measures.tmWeight = tm.tmWeight;
    return measures;
}

}  // namespace

// Measuring happens once, here, so Metrics() needs no device context afterwards.
GdiFont::GdiFont(HFONT font, bool owned) : Font(font), Owned(owned), Measures(MeasuresOf(font)) {}

GdiFont::~GdiFont() {
    if (Owned)
        DeleteObject(Font);
}

// Gives the width of the text as a single line; the count passed on is that of the converted
// string, not of the cp1252 bytes.
int GdiFont::TextWidth(std::string_view text) const {
    const std::wstring wide = WideFromCp1252(text);
    const HDC dc = MeasuringDc();
    const SelectedObject selected(dc, Font);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

// The cast is unchecked, so the font must be a GdiFont, as those from MakeFont and MakeSystemFont
// are.
HFONT FontHandleOf(const owl::FontPort& font) {
    return static_cast<const GdiFont&>(font).Handle();
}

namespace owl {

std::unique_ptr<FontPort> MakeFont(const TLogFont& logFont) {
    const HFONT font =
        CreateFontW(logFont.Height, logFont.Width, logFont.Escapement, logFont.Orientation,
                    logFont.Weight, logFont.Italic, logFont.Underline, logFont.StrikeOut,
                    logFont.CharSet, logFont.OutPrecision, logFont.ClipPrecision, logFont.Quality,
                    logFont.PitchAndFamily, WideFromCp1252(logFont.FaceName).c_str());
    // A font that can't be created is replaced by the system font, so the caller gets a usable
    // port, not null.
    if (!font)
        return MakeSystemFont();
    return std::make_unique<GdiFont>(font, true);
}

std::unique_ptr<FontPort> MakeSystemFont() {
    // A stock object belongs to the system, hence owned is false and the destructor leaves it
    // alone.
    return std::make_unique<GdiFont>(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), false);
}

}  // namespace owl
