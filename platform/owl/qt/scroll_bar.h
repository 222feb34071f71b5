// A window's scroll bar that repaints only what a new position changes of its picture.
#pragma once

#include <QRect>
#include <QRegion>
#include <QScrollBar>

#include <optional>

// In a long document a small scroll moves the position but not the thumb: the bar then looks
// exactly as it does, and repainting it would be half the cost of the step. A step that moves
// the thumb changes only the rows (or columns) the thumb leaves and enters.
class ScrollBar : public QScrollBar {
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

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
    // The part of the bar that changes between the two looks, if only the thumb moved.
    std::optional<QRegion> ThumbChange(const Look& before, const Look& after) const;

    std::optional<Look> Shown;  // as last painted or asked to be painted
};
