// A font made from logical-font parameters; the window system maps the face name to an
// installed face.
#pragma once

#include "platform/owl/font_constants.h"
#include "platform/owl/log_font.h"

#include <cstdint>
#include <memory>

namespace owl {
class FontPort;
}  // namespace owl

class TFont {
public:
    // The parameters in Win32's order. A negative height asks for the character height
    // (without internal leading), a positive one for the cell height.
    TFont(const char* faceName, int height, int width = 0, int escapement = 0, int orientation = 0,
          int weight = FW_NORMAL, std::uint8_t pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE,
          std::uint8_t italic = false, std::uint8_t underline = false,
          std::uint8_t strikeOut = false, std::uint8_t charSet = DEFAULT_CHARSET,
          std::uint8_t outputPrecision = OUT_DEFAULT_PRECIS,
          std::uint8_t clipPrecision = CLIP_DEFAULT_PRECIS, std::uint8_t quality = DEFAULT_QUALITY);
    explicit TFont(const TLogFont& logFont);
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const TLogFont& GetLogFont() const { return LogFont; }

    // The backend's font that draws it; for the layer's device contexts.
    const owl::FontPort& Port() const { return *Font; }

private:
    TLogFont LogFont;
    std::unique_ptr<owl::FontPort> Font;
};
