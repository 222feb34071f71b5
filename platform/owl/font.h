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
          int weight = owl::FwNormal,
          std::uint8_t pitchAndFamily = owl::DefaultPitch | owl::FfDontCare,
          std::uint8_t italic = false, std::uint8_t underline = false,
          std::uint8_t strikeOut = false, std::uint8_t charSet = owl::DefaultCharset,
          std::uint8_t outputPrecision = owl::OutDefaultPrecis,
          std::uint8_t clipPrecision = owl::ClipDefaultPrecis,
          std::uint8_t quality = owl::DefaultQuality);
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
