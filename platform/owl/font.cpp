// Logical-font parameters turned into a Qt font.
#include "platform/owl/font.h"

#include "platform/owl/qt/text.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint8_t kFamilyMask = 0xF0;
constexpr std::uint8_t kPitchMask = 0x03;

QFont::StyleHint HintOfFamily(std::uint8_t pitchAndFamily) {
    switch (pitchAndFamily & kFamilyMask) {
    case FF_ROMAN:
        return QFont::Serif;
    case FF_SWISS:
        return QFont::SansSerif;
    case FF_MODERN:
        return QFont::Monospace;
    case FF_SCRIPT:
        return QFont::Cursive;
    case FF_DECORATIVE:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

QFont::StyleStrategy StrategyOf(const TLogFont& logFont) {
    int strategy = QFont::NoFontMerging;
    if (logFont.OutPrecision == OUT_TT_PRECIS)
        strategy |= QFont::PreferOutline;
    if (logFont.Quality == PROOF_QUALITY)
        strategy |= QFont::PreferQuality;
    else if (logFont.Quality == ANTIALIASED_QUALITY)
        strategy |= QFont::PreferAntialias;
    else if (logFont.Quality == NONANTIALIASED_QUALITY)
        strategy |= QFont::NoAntialias;
    return static_cast<QFont::StyleStrategy>(strategy);
}

// A positive height is the cell height (ascent + descent): scale the em size to reach it.
int PixelSizeForCell(QFont font, int cellHeight) {
    font.setPixelSize(cellHeight);
    const int natural = QFontMetrics(font).height();
    if (natural <= 0)
        return cellHeight;
    return std::max(1, static_cast<int>(std::lround(double(cellHeight) * cellHeight / natural)));
}

// "MS Sans Serif" is a bitmap face where the program comes from, and its smallest size is
// 8 points: a smaller request, such as the 6 points of a bar's default font, gets that size.
constexpr int kBitmapFacePoints = 8;

int SmallestPixelSize(const TLogFont& logFont) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || QString::compare(FromCp1252(logFont.FaceName), QStringLiteral("MS Sans Serif"),
                                    Qt::CaseInsensitive) != 0)
        return 1;
    return static_cast<int>(std::lround(kBitmapFacePoints * screen->logicalDotsPerInchY() / 72));
}

void ApplySize(QFont& font, const TLogFont& logFont) {
    int pixels = 0;
    if (logFont.Height < 0)
        pixels = -logFont.Height;
    else if (logFont.Height > 0)
        pixels = PixelSizeForCell(font, logFont.Height);
    else
        pixels = QFontInfo(QGuiApplication::font()).pixelSize();
    font.setPixelSize(std::max(pixels, SmallestPixelSize(logFont)));
}

// A width asks for an average character width: stretch the face to it.
void ApplyWidth(QFont& font, int width) {
    if (width <= 0)
        return;
    const int natural = QFontMetrics(font).averageCharWidth();
    if (natural > 0)
        font.setStretch(
            std::clamp(static_cast<int>(std::lround(100.0 * width / natural)), 1, 4000));
}

QFont MakeQtFont(const TLogFont& logFont) {
    QFont font;
    if (!logFont.FaceName.empty())
        font.setFamily(FromCp1252(logFont.FaceName));
    font.setStyleHint(HintOfFamily(logFont.PitchAndFamily), StrategyOf(logFont));
    font.setFixedPitch((logFont.PitchAndFamily & kPitchMask) == FIXED_PITCH);
    const int weight = logFont.Weight == FW_DONTCARE ? FW_NORMAL : logFont.Weight;
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(logFont.Italic);
    font.setUnderline(logFont.Underline);
    font.setStrikeOut(logFont.StrikeOut);
    ApplySize(font, logFont);
    ApplyWidth(font, logFont.Width);
    return font;
}

}  // namespace

TFont::TFont(const char* faceName, int height, int width, int escapement, int orientation,
             int weight, std::uint8_t pitchAndFamily, std::uint8_t italic, std::uint8_t underline,
             std::uint8_t strikeOut, std::uint8_t charSet, std::uint8_t outputPrecision,
             std::uint8_t clipPrecision, std::uint8_t quality)
    : TFont(TLogFont{faceName ? faceName : "", height, width, escapement, orientation, weight,
                     pitchAndFamily, italic != 0, underline != 0, strikeOut != 0, charSet,
                     outputPrecision, clipPrecision, quality}) {}

TFont::TFont(const TLogFont& logFont)
    : LogFont(logFont), Font(std::make_unique<QFont>(MakeQtFont(logFont))) {}

TFont::~TFont() = default;
