// A window's scroll bar that repaints only what a new position changes of its picture.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>

#include <optional>

class QStyleOptionSlider;

// In a long document a small scroll moves the position but not the thumb: the bar then looks
// exactly as it does, and repainting it would be half the cost of the step. A step that moves
// the thumb changes only the rows (or columns) the thumb leaves and enters; but a style takes
// as long to draw those as the whole bar (its long groove costs the same however little of it
// shows), so the bar keeps its groove as the style drew it without the thumb and puts it back
// under the style's thumb.
class ScrollBar : public QScrollBar {
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What a position decides of the bar's picture: where the thumb stands, and whether an
    // end is reached (a style may grey its arrow).
    struct Look {
        QRect thumb;
        bool atMinimum;
        bool atMaximum;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;
    QRect Edged(const QRect& thumb) const;
    // The part of the bar that changes between the two looks, if only the thumb moved.
    std::optional<QRegion> ThumbChange(const Look& before, const Look& after) const;
    // Paints the region as the kept groove with the style's thumb over it, where that is the
    // style's own picture; false where the style has to paint the bar whole.
    bool PaintOverKeptGroove(const QRegion& region);
    const QPixmap* GrooveFor(const QStyleOptionSlider& option);
    QPixmap DrawnGroove(const QStyleOptionSlider& option, int position) const;

    std::optional<Look> Shown;  // as last painted or asked to be painted
    bool Pressed = false;       // the style draws a pressed part in its own way

    // What the groove's picture may depend on besides the style, palette and direction, whose
    // change forgets it.
    struct GrooveKey {
        QRect rect;
        QStyle::State state;
        int minimum, maximum, pageStep;
        bool operator==(const GrooveKey&) const = default;
    };
    struct KeptGroove {
        GrooveKey key;
        std::optional<QPixmap> pixels;  // none where the groove changes with the thumb's place
    };
    std::optional<KeptGroove> Kept;
};
