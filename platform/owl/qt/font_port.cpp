// Logical-font parameters turned into a Qt font, and its measures as a device context gives them.
#include "platform/owl/qt/font_port.h"

#include "platform/owl/font.h"
#include "platform/owl/font_constants.h"
#include "platform/owl/qt/text.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// One byte packs both values, the family in the high four bits and the pitch in the low two: 0x31
// splits into family 0x30 and pitch 0x01.
constexpr std::uint8_t kFamilyMask = 0xF0;
constexpr std::uint8_t kPitchMask = 0x03;

// The hint guides Qt's choice of a substitute when the named family is not installed; a family not
// listed here leaves that choice open.
QFont::StyleHint HintOfFamily(std::uint8_t pitchAndFamily) {
    switch (pitchAndFamily & kFamilyMask) {
    case owl::FfRoman:
        return QFont::Serif;
    case owl::FfSwiss:
        return QFont::SansSerif;
    case owl::FfModern:
        return QFont::Monospace;
    case owl::FfScript:
        return QFont::Cursive;
    case owl::FfDecorative:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

QFont::StyleStrategy StrategyOf(const TLogFont& logFont) {
    // Without font merging, a character the face lacks is not borrowed from another font. Outline
    // preference combines with at most one of the quality settings below.
    int strategy = QFont::NoFontMerging;
    if (logFont.OutPrecision == owl::OutTtPrecis)
        strategy |= QFont::PreferOutline;
    if (logFont.Quality == owl::ProofQuality)
        strategy |= QFont::PreferQuality;
    else if (logFont.Quality == owl::AntialiasedQuality)
        strategy |= QFont::PreferAntialias;
    else if (logFont.Quality == owl::NonAntialiasedQuality)
        strategy |= QFont::NoAntialias;
    return static_cast<QFont::StyleStrategy>(strategy);
}

// A positive height is the cell height (ascent + descent): scale the em size to reach it.
int PixelSizeForCell(QFont font, int cellHeight) {
    // The font is the caller's copy, so this trial size does not leak out. For a cell of 16 whose
    // face measures 19 at 16 pixels, the result is 16 * 16 / 19 = 13.47, so 13. A face without a
    // usable height keeps the requested number.
    font.setPixelSize(cellHeight);
    const int natural = QFontMetrics(font).height();
    if (natural <= 0)
        return cellHeight;
    return std::max(1, static_cast<int>(std::lround(double(cellHeight) * cellHeight / natural)));
}

// "MS Sans Serif" is a bitmap face where the program comes from, and its smallest size is
// 8 points: a smaller request, such as the 6 points of a bar's default font, gets that size.
constexpr int kBitmapFacePoints = 8;

// A result of 1 means no real minimum, but still keeps the size positive, as setPixelSize() needs.
// For the bitmap face at 96 dots per inch it is 8 * 96 / 72 = 10.67, so 11.
int SmallestPixelSize(const TLogFont& logFont) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || QString::compare(FromCp1252(logFont.FaceName), QStringLiteral("MS Sans Serif"),
                                    Qt::CaseInsensitive) != 0)
        return 1;
    return static_cast<int>(std::lround(kBitmapFacePoints * screen->logicalDotsPerInchY() / 72));
}

// A negative height is the em size itself, so -13 gives 13 pixels. Zero takes the application
// font's size, read through QFontInfo because that font may be set in points. The minimum applies
// last, whichever way the size was found: -8 for the bitmap face at 96 dots per inch ends as 11.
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
    // The natural width is measured at the font's present size, so ApplySize() has to run first. A
    // wish for 9 where the face averages 6 gives a stretch of 150 percent; the clamp keeps to the
    // range Qt accepts.
    const int natural = QFontMetrics(font).averageCharWidth();
    if (natural > 0)
        font.setStretch(
            std::clamp(static_cast<int>(std::lround(100.0 * width / natural)), 1, 4000));
}

QFont MakeQtFont(const TLogFont& logFont) {
    QFont font;
    // An empty face name leaves the application's default family in place.
    if (!logFont.FaceName.empty())
        font.setFamily(FromCp1252(logFont.FaceName));
    font.setStyleHint(HintOfFamily(logFont.PitchAndFamily), StrategyOf(logFont));
    font.setFixedPitch((logFont.PitchAndFamily & kPitchMask) == owl::FixedPitch);
    // FwDontCare is zero, which the clamp alone would turn into 1, the thinnest weight, so it is
    // replaced by normal first.
    const int weight = logFont.Weight == owl::FwDontCare ? owl::FwNormal : logFont.Weight;
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(logFont.Italic);
    font.setUnderline(logFont.Underline);
    font.setStrikeOut(logFont.StrikeOut);
    // Family, weight and slant are set before this, since the size of a positive height is found
    // by measuring the font as it stands.
    ApplySize(font, logFont);
    ApplyWidth(font, logFont.Width);
    return font;
}

}  // namespace

QtFont::QtFont(const QFont& font) : Face(font), FaceMetrics(font), Widths(font) {
    Measures.tmAscent = FaceMetrics.ascent();
    Measures.tmDescent = FaceMetrics.descent();
    Measures.tmHeight = Measures.tmAscent + Measures.tmDescent;
    // Internal leading is the part of the cell beyond the em size: a height of 16 with an em of 13
    // leaves 3. It stops at zero for faces whose cell is smaller than their em, as external
    // leading does for a negative line gap.
    Measures.tmInternalLeading = std::max(0, Measures.tmHeight - QFontInfo(font).pixelSize());
    Measures.tmExternalLeading = std::max(0, FaceMetrics.leading());
    Measures.tmAveCharWidth = FaceMetrics.averageCharWidth();
    Measures.tmMaxCharWidth = FaceMetrics.maxWidth();
    Measures.tmWeight = font.weight();
}

int QtFont::TextWidth(std::string_view text) const {
    return Widths.Width(text);
}

// The cast is unchecked: the port must be a QtFont, as those from MakeFont() and MakeSystemFont()
// are. The reference is to the port's own member and lasts no longer than the port.
const QFont& QtFontOf(const owl::FontPort& font) {
    return static_cast<const QtFont&>(font).Font();
}

const QFont& QtFontOf(const TFont& font) {
    return QtFontOf(font.Port());
}

namespace owl {

std::unique_ptr<FontPort> MakeFont(const TLogFont& logFont) {
    return std::make_unique<QtFont>(MakeQtFont(logFont));
}

// The application font is taken as it is, without the minimum size or stretching that a logical
// font goes through.
std::unique_ptr<FontPort> MakeSystemFont() {
    return std::make_unique<QtFont>(QGuiApplication::font());
}

}  // namespace owl
