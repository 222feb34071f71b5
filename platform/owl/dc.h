// A device context: the selected font, measuring text in it, and drawing text.
#pragma once

#include "platform/owl/size.h"
#include "platform/owl/text_metric.h"

#include <optional>
#include <string_view>

class QFont;
class TFont;

// Indexes of GetDeviceCaps.
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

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

    // Draws cp1252 text with its cell's left-top corner at (x, y); false where the device
    // cannot be drawn on.
    virtual bool TextOut(int x, int y, std::string_view text);

protected:
    TDC() = default;
    QFont CurrentQtFont() const;

private:
    const TFont* Selected = nullptr;
    std::optional<const TFont*> BeforeSelection;
};
