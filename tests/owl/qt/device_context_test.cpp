// Fonts from logical-font parameters, font selection, text measures, LOGPIXELSY, and TextOut
// placing text by the left-top corner of its cell.
#include "platform/owl/application.h"
#include "platform/owl/backend/canvas.h"
#include "platform/owl/font.h"
#include "platform/owl/paint_dc.h"
#include "platform/owl/qt/font_port.h"
#include "platform/owl/qt/qt_canvas.h"
#include "platform/owl/screen_dc.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Creates fonts from logical parameters and checks what reaches Qt, then selects them into screen
// and paint contexts to compare measures and drawn pixels with Qt's own. The expected values come
// from QFontMetrics or from a second image drawn by Qt directly, so they hold for whichever faces
// the system has. An application object exists in each test before fonts and contexts are made.
class DeviceContextTest : public testing::Test {
protected:
    TApplication app;
};

TEST_F(DeviceContextTest, NegativeHeightAsksForTheCharacterHeight) {
    const TFont font("Times New Roman", -12, 0, 0, 0, owl::FwNormal,
                     owl::FfRoman | owl::VariablePitch);
    EXPECT_EQ(QtFontOf(font).pixelSize(), 12);
}

// The face name and the family's kind go to the window system's match, whichever faces it
// has: a serif and a sans-serif request do not end in the same face.
TEST_F(DeviceContextTest, FaceNameAndFamilyReachTheMatch) {
    const TFont text("Times New Roman", -12, 0, 0, 0, owl::FwNormal,
                     owl::FfRoman | owl::VariablePitch);
    const TFont title("Arial", -12, 0, 0, 0, owl::FwBold, owl::FfSwiss | owl::VariablePitch);
    EXPECT_EQ(QtFontOf(text).family(), "Times New Roman");
    EXPECT_EQ(QtFontOf(text).styleHint(), QFont::Serif);
    EXPECT_EQ(QtFontOf(title).family(), "Arial");
    EXPECT_EQ(QtFontOf(title).styleHint(), QFont::SansSerif);
    // QFontInfo tells the face really used, while family() on the QFont above only repeats the
    // name asked for.
    EXPECT_NE(QFontInfo(QtFontOf(text)).family(), QFontInfo(QtFontOf(title)).family());
}

TEST_F(DeviceContextTest, PositiveHeightAsksForTheCellHeight) {
    // A cell holds ascent and descent, so the font's pixel size must come out smaller than the
    // cell. Font sizes are whole pixels and may miss the cell height by one.
    for (const int cell : {14, 20, 33}) {
        const TFont font("Arial", cell);
        TScreenDC dc;
        dc.SelectObject(font);
        TTextMetric metrics;
        ASSERT_TRUE(dc.GetTextMetrics(metrics));
        EXPECT_NEAR(metrics.tmHeight, cell, 1) << cell;
        EXPECT_LT(QtFontOf(font).pixelSize(), cell);
    }
}

TEST_F(DeviceContextTest, StyleParametersReachTheQtFont) {
    const TFont title("Arial", -12, 0, 0, 0, owl::FwBold, owl::FfSwiss | owl::VariablePitch, false,
                      true, false, owl::AnsiCharset, owl::OutCharacterPrecis,
                      owl::ClipDefaultPrecis, owl::ProofQuality);
    EXPECT_EQ(QtFontOf(title).weight(), QFont::Bold);
    EXPECT_TRUE(QtFontOf(title).underline());
    EXPECT_FALSE(QtFontOf(title).italic());
    EXPECT_EQ(title.GetLogFont().PitchAndFamily, owl::FfSwiss | owl::VariablePitch);
    EXPECT_EQ(title.GetLogFont().Quality, owl::ProofQuality);

    // Italic, underline and strikeout are the reverse of the title's, so two flags passed on in
    // the wrong order would show.
    const TFont other("Arial", -12, 0, 0, 0, owl::FwLight, 0, true, false, true);
    EXPECT_EQ(QtFontOf(other).weight(), QFont::Light);
    EXPECT_TRUE(QtFontOf(other).italic());
    EXPECT_TRUE(QtFontOf(other).strikeOut());
}

TEST_F(DeviceContextTest, LogPixelsYIsTheScreensLogicalResolution) {
    TScreenDC dc;
    EXPECT_EQ(dc.GetDeviceCaps(owl::LogPixelsY),
              std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    EXPECT_GT(dc.GetDeviceCaps(owl::LogPixelsY), 0);
}

TEST_F(DeviceContextTest, RestoreFontGoesBackToTheFontBeforeTheFirstSelection) {
    const TFont first("Arial", -12);
    const TFont second("Times New Roman", -20);
    TScreenDC dc;
    EXPECT_EQ(dc.GetSelectedFont(), nullptr);
    dc.SelectObject(first);
    dc.SelectObject(second);
    EXPECT_EQ(dc.GetSelectedFont(), &second);
    // One call undoes both selections: it goes back to no font, not to the first one.
    dc.RestoreFont();
    EXPECT_EQ(dc.GetSelectedFont(), nullptr);
    dc.SelectObject(first);
    dc.RestoreFont();
    dc.RestoreFont();  // nothing more to restore
    EXPECT_EQ(dc.GetSelectedFont(), nullptr);
}

TEST_F(DeviceContextTest, MeasuresAreThoseOfTheSelectedFont) {
    const TFont font("Times New Roman", -12, 0, 0, 0, owl::FwNormal,
                     owl::FfRoman | owl::VariablePitch);
    TScreenDC dc;
    dc.SelectObject(font);
    TTextMetric metrics;
    ASSERT_TRUE(dc.GetTextMetrics(metrics));
    const QFontMetrics expected(QtFontOf(font));
    EXPECT_EQ(metrics.tmHeight, expected.ascent() + expected.descent());
    // Qt may report a negative leading, which counts as 0 here.
    EXPECT_EQ(metrics.tmExternalLeading, std::max(0, expected.leading()));
    // The font was asked for with a character height of 12, so a cell of 15 would leave 3.
    EXPECT_EQ(metrics.tmInternalLeading, metrics.tmHeight - 12);

    EXPECT_EQ(dc.GetTextExtent("").cx, 0);
    // \xF6 is one character in cp1252, and the width must be that of the same word given to Qt in
    // UTF-8.
    EXPECT_EQ(dc.GetTextExtent("K\xF6ln").cx,
              expected.horizontalAdvance(QString::fromUtf8("Köln")));
    EXPECT_EQ(dc.GetTextExtent("K\xF6ln").cy, metrics.tmHeight);

    const TFont bigger("Times New Roman", -24);
    dc.SelectObject(bigger);
    EXPECT_GT(dc.GetTextExtent("K\xF6ln").cx,
              expected.horizontalAdvance(QString::fromUtf8("Köln")));
}

TEST_F(DeviceContextTest, ScreenCannotBeDrawnOn) {
    TScreenDC dc;
    EXPECT_FALSE(dc.TextOut(0, 0, "text"));
}

TEST_F(DeviceContextTest, TextOutPlacesTheTopOfTheCellAtY) {
    const TFont font("Arial", -30);
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is read. The canvas and the context, which
        // use it, are declared later and so go first.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QtCanvas canvas(painter);
        TPaintDC dc(canvas);
        dc.SelectObject(font);
        EXPECT_TRUE(dc.TextOut(10, 20, "H"));
    }
    std::optional<QRect> ink;
    // Collects the smallest rectangle around all dark pixels; pale pixels at the smoothed edges of
    // the letter are left out.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink = ink ? ink->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    ASSERT_TRUE(ink);
    const QFontMetrics metrics(QtFontOf(font));
    // The capital's top lies cap height above the baseline, which is ascent below y.
    EXPECT_NEAR(ink->top(), 20 + metrics.ascent() - metrics.capHeight(), 1);
    EXPECT_NEAR(ink->bottom() + 1, 20 + metrics.ascent(), 1);
    // The letter starts at x or a few pixels later, because a glyph has some space of its own on
    // the left.
    EXPECT_GE(ink->left(), 10);
    EXPECT_LE(ink->left(), 14);
}

// A bar's text in either coding: the characters of the text, as Qt draws them itself; a path
// in UTF-8 keeps the letters that cp1252 lacks.
TEST_F(DeviceContextTest, TextInARectangleShowsTheCharactersOfItsCoding) {
    const TFont font("Arial", -20);
    const TRect rect{4, 4, 196, 36};
    const auto drawn = [&](std::string_view text, owl::TextCoding coding) {
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QtCanvas(painter).DrawTextInRect(rect, text, coding, font.Port(), owl::TextAlign::Left);
        return image;
    };
    const auto drawnByQt = [&](const QString& text) {
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QtFontOf(font));
        painter.setPen(QApplication::palette().color(QPalette::WindowText));
        // The same rectangle as above, which is given by its edges: 196 - 4 is 192 wide and 36 - 4
        // is 32 high.
        painter.drawText(QRect(4, 4, 192, 32), Qt::AlignLeft | Qt::AlignVCenter, text);
        return image;
    };
    // The literal is split because the letter d is a hex digit and would otherwise be read as part
    // of the escape before it.
    const QString lodz = QString::fromUtf8("\xC5\x81\xC3\xB3"
                                           "d\xC5\xBA");
    EXPECT_EQ(drawn("\xC5\x81\xC3\xB3"
                    "d\xC5\xBA",
                    owl::TextCoding::Utf8),
              drawnByQt(lodz));
    // Shows that the check above can fail: with question marks for the two letters cp1252 lacks,
    // the picture is a different one.
    EXPECT_NE(drawnByQt(lodz), drawnByQt(QString::fromUtf8("?\xC3\xB3"
                                                           "d?")));
    EXPECT_EQ(drawn("K\xF6ln", owl::TextCoding::Cp1252),
              drawnByQt(QString::fromUtf8("K\xC3\xB6ln")));
}

}  // namespace
