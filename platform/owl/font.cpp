// Logical-font parameters kept, and matched by the backend.
#include "platform/owl/font.h"

#include "platform/owl/backend/canvas.h"

// Packs the separate parameters into a TLogFont, a null face name becoming an empty one, and
// delegates to the constructor that makes the backend font.
TFont::TFont(const char* faceName, int height, int width, int escapement, int orientation,
             int weight, std::uint8_t pitchAndFamily, std::uint8_t italic, std::uint8_t underline,
             std::uint8_t strikeOut, std::uint8_t charSet, std::uint8_t outputPrecision,
             std::uint8_t clipPrecision, std::uint8_t quality)
    : TFont(TLogFont{faceName ? faceName : "", height, width, escapement, orientation, weight,
                     pitchAndFamily, italic != 0, underline != 0, strikeOut != 0, charSet,
                     outputPrecision, clipPrecision, quality}) {}

TFont::TFont(const TLogFont& logFont) : LogFont(logFont), Font(owl::MakeFont(logFont)) {}

// Defined here because the header only forward-declares owl::FontPort, which unique_ptr must see
// complete to delete.
TFont::~TFont() = default;
