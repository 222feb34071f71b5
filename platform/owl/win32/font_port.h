// The backend's font: a GDI font with its measures taken once.
#pragma once

#include "platform/owl/backend/canvas.h"

#include "platform/owl/win32/windows_api.h"

class GdiFont : public owl::FontPort {
public:
    // Takes the font; a stock font is not deleted.
    GdiFont(HFONT font, bool owned);
    ~GdiFont() override;
    GdiFont(const GdiFont&) = delete;
    GdiFont& operator=(const GdiFont&) = delete;

    const TTextMetric& Metrics() const override { return Measures; }
    int TextWidth(std::string_view text) const override;

    HFONT Handle() const { return Font; }

private:
    HFONT Font;
    bool Owned;
    TTextMetric Measures;
};

HFONT FontHandleOf(const owl::FontPort& font);

// Selects a font into a device context for as long as this lives.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : Dc(dc), Previous(SelectObject(dc, object)) {}
    ~SelectedObject() { SelectObject(Dc, Previous); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC Dc;
    HGDIOBJ Previous;
};
