// The scroll bar's repaint left out where a new position leaves its picture as it is.
#include "platform/owl/qt/scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

// A style whose bars flash as they move (transient bars) gets every change.
void ScrollBar::sliderChange(SliderChange change) {
    if (change == SliderValueChange && Shown && *Shown == CurrentLook() &&
        !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this))
        return;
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
