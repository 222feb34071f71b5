// The scroll bar's repaint cut to what a new position changes of its picture.
#include "platform/owl/qt/scroll_bar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>

namespace {
// A style draws the thumb's edge a little beyond its rectangle.
constexpr int kThumbEdge = 2;

constexpr QStyle::SubControl kArrows[] = {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                          QStyle::SC_ScrollBarFirst, QStyle::SC_ScrollBarLast};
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
    if (!PaintOverKeptGroove(event->region()))
        QScrollBar::paintEvent(event);
}

void ScrollBar::changeEvent(QEvent* event) {
    Kept.reset();
    QScrollBar::changeEvent(event);
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
    Pressed = true;
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    Pressed = false;
    QScrollBar::mouseReleaseEvent(event);
}

ScrollBar::Look ScrollBar::CurrentLook() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum()};
}

QRect ScrollBar::Edged(const QRect& thumb) const {
    return orientation() == Qt::Vertical
               ? QRect(0, thumb.top() - kThumbEdge, width(), thumb.height() + 2 * kThumbEdge)
               : QRect(thumb.left() - kThumbEdge, 0, thumb.width() + 2 * kThumbEdge, height());
}

// The groove beside the thumb looks the same wherever the thumb stands; the arrows may not
// when an end is reached or left.
std::optional<QRegion> ScrollBar::ThumbChange(const Look& before, const Look& after) const {
    if (before.atMinimum != after.atMinimum || before.atMaximum != after.atMaximum)
        return std::nullopt;
    return QRegion(Edged(before.thumb)) + Edged(after.thumb);
}

// Only the bar as nobody points at it or presses it, and only apart from the arrows, which a
// style may draw before the thumb or after it.
bool ScrollBar::PaintOverKeptGroove(const QRegion& region) {
    if (Pressed || underMouse() ||
        style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this))
        return false;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb = Edged(Shown->thumb);
    for (const QStyle::SubControl arrow : kArrows) {
        const QRect at = style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, this);
        if (at.intersects(thumb) || region.intersects(at))
            return false;
    }
    const QPixmap* groove = GrooveFor(option);
    if (!groove)
        return false;
    QPainter painter(this);
    painter.setClipRegion(region);
    painter.drawPixmap(0, 0, *groove);
    option.subControls = QStyle::SC_ScrollBarSlider;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    return true;
}

// The groove is kept only where the style draws it alike with the thumb at either end.
const QPixmap* ScrollBar::GrooveFor(const QStyleOptionSlider& option) {
    const GrooveKey key{option.rect, option.state, option.minimum, option.maximum, option.pageStep};
    if (!Kept || Kept->key != key) {
        QPixmap atMinimum = DrawnGroove(option, option.minimum);
        const bool alike = atMinimum.toImage() == DrawnGroove(option, option.maximum).toImage();
        Kept = KeptGroove{key, alike ? std::optional(std::move(atMinimum)) : std::nullopt};
    }
    return Kept->pixels ? &*Kept->pixels : nullptr;
}

QPixmap ScrollBar::DrawnGroove(const QStyleOptionSlider& option, int position) const {
    QStyleOptionSlider groove = option;
    groove.subControls = QStyle::SubControls(QStyle::SC_All) & ~QStyle::SC_ScrollBarSlider;
    groove.sliderPosition = position;
    groove.sliderValue = position;
    const qreal ratio = devicePixelRatio();
    QPixmap pixels(option.rect.size() * ratio);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &groove, &painter, this);
    painter.end();
    return pixels;
}
