// The scroll bar's repaint cut to what a new position changes of its picture.
#include "platform/owl/qt/scroll_bar.h"

#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {
// A style draws the thumb's edge a little beyond its rectangle.
constexpr int kThumbEdge = 2;
}  // namespace

// A style whose bars flash as they move (transient bars) gets every change whole.
void ScrollBar::sliderChange(SliderChange change) {
    if (change != SliderValueChange || !Shown ||
        style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
        QScrollBar::sliderChange(change);
        return;
    }
    const Look now = CurrentLook();
    if (now == *Shown)
        return;
    if (const std::optional<QRegion> changed = ThumbChange(*Shown, now)) {
        Shown = now;  // so that further steps before the paint add only their own thumbs
        update(*changed);
        return;
    }
    QScrollBar::sliderChange(change);
}

void ScrollBar::paintEvent(QPaintEvent* event) {
    Shown = CurrentLook();
    QScrollBar::paintEvent(event);
}

ScrollBar::Look ScrollBar::CurrentLook() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum()};
}

// The groove beside the thumb looks the same wherever the thumb stands; the arrows may not
// when an end is reached or left.
std::optional<QRegion> ScrollBar::ThumbChange(const Look& before, const Look& after) const {
    if (before.atMinimum != after.atMinimum || before.atMaximum != after.atMaximum)
        return std::nullopt;
    const auto edged = [this](const QRect& thumb) {
        return orientation() == Qt::Vertical
                   ? QRect(0, thumb.top() - kThumbEdge, width(), thumb.height() + 2 * kThumbEdge)
                   : QRect(thumb.left() - kThumbEdge, 0, thumb.width() + 2 * kThumbEdge, height());
    };
    return QRegion(edged(before.thumb)) + edged(after.thumb);
}
