// A window's scroll bar that repaints only when what it shows changes.
#pragma once

#include <QRect>
#include <QScrollBar>

#include <optional>

// In a long document a small scroll moves the position but not the thumb: the bar then looks
// exactly as it does, and repainting it would be half the cost of the step.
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

    std::optional<Look> Shown;  // as last painted
};
