// Clicks, keys and the close box on a dialog's widgets, as the window system would send them.
#include "platform/owl/testing/dialog_actions.h"

#include "platform/owl/dialog.h"
#include "platform/owl/qt/dialog_widget.h"
#include "platform/owl/qt/key_map.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// Acts on a dialog's Qt widgets as a user would and reads back what they show. WidgetOf and ListOf
// lead from the dialog to its widgets and give null when it has no window or the id is not a list;
// callers then do nothing or return zero, -1 or an empty value. The cast in WidgetOf relies on a
// dialog's outer widget being a DialogWidget. Input is delivered directly rather than queued, so
// its handlers have run when a function returns.
DialogWidget* WidgetOf(const TDialog& dialog) {
    return dialog.IsWindow() ? static_cast<DialogWidget*>(QtWidgetsOf(dialog)->Outer()) : nullptr;
}

QListWidget* ListOf(const TDialog& dialog, int listId) {
    const DialogWidget* widget = WidgetOf(dialog);
    return widget ? qobject_cast<QListWidget*>(widget->Control(listId)) : nullptr;
}

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& at) {
    // Qt reports the buttons held after the event, so a release no longer includes the left button
    // while a press or double click does.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The middle of a line, scrolled into view first; null when there is no such line.
QWidget* LineTarget(TDialog& dialog, int listId, int index, QPoint& at) {
    QListWidget* list = ListOf(dialog, listId);
    // An index out of range, negative ones included, yields null here.
    QListWidgetItem* line = list ? list->item(index) : nullptr;
    if (!line)
        return nullptr;
    // Scrolling comes before measuring, because the line's rectangle is relative to the visible
    // part and changes as the list scrolls.
    list->scrollToItem(line);
    at = list->visualItemRect(line).center();
    // The viewport, not the list itself, receives mouse events, and the point is in its
    // coordinates.
    return list->viewport();
}

}  // namespace

void ClickButton(TDialog& dialog, int id) {
    const DialogWidget* widget = WidgetOf(dialog);
    // A control that is not a button is passed over, and click() has no effect on a disabled
    // button.
    if (auto* button = widget ? qobject_cast<QAbstractButton*>(widget->Control(id)) : nullptr)
        button->click();
}

void ClickListLine(TDialog& dialog, int listId, int index) {
    QPoint at;
    if (QWidget* target = LineTarget(dialog, listId, index, at)) {
        SendMouse(target, QEvent::MouseButtonPress, at);
        SendMouse(target, QEvent::MouseButtonRelease, at);
    }
}

void DoubleClickListLine(TDialog& dialog, int listId, int index) {
    QPoint at;
    if (QWidget* target = LineTarget(dialog, listId, index, at)) {
        SendMouse(target, QEvent::MouseButtonPress, at);
        SendMouse(target, QEvent::MouseButtonRelease, at);
        // Qt delivers the second press of a double click as this event in place of another press,
        // so the full sequence is press, release, double click, release.
        SendMouse(target, QEvent::MouseButtonDblClick, at);
        SendMouse(target, QEvent::MouseButtonRelease, at);
    }
}

void PressDialogKey(TDialog& dialog, unsigned virtualKey) {
    DialogWidget* widget = WidgetOf(dialog);
    if (!widget)
        return;
    // focusWidget names the child that holds the focus within this dialog even while the dialog is
    // not the active window. Without one, the key goes to the dialog itself.
    QWidget* target = widget->focusWidget() ? widget->focusWidget() : widget;
    const int key = QtKeyOf(virtualKey);
    // The event carries no text, so a letter key types nothing into an edit field. A key that the
    // target ignores passes on to its parents and can so reach the dialog.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void ClickCloseBox(TDialog& dialog) {
    // close() sends a close event first, which the dialog may refuse.
    if (DialogWidget* widget = WidgetOf(dialog))
        widget->close();
}

bool IsShown(const TDialog& dialog) {
    const DialogWidget* widget = WidgetOf(dialog);
    return widget && widget->isVisible();
}

std::vector<std::string> ListLines(const TDialog& dialog, int listId) {
    std::vector<std::string> lines;
    if (const QListWidget* list = ListOf(dialog, listId)) {
        for (int i = 0; i < list->count(); ++i)
            lines.push_back(ToCp1252(list->item(i)->text()));
    }
    return lines;
}

int SelectedLine(const TDialog& dialog, int listId) {
    const QListWidget* list = ListOf(dialog, listId);
    // Goes by selection, not by the current line, so a line that is current but not selected still
    // gives -1.
    if (!list || list->selectedItems().isEmpty())
        return -1;
    return list->row(list->selectedItems().front());
}

int FocusedControl(const TDialog& dialog) {
    const DialogWidget* widget = WidgetOf(dialog);
    if (!widget)
        return 0;
    const auto& controls = widget->Controls();
    const auto found = std::ranges::find(controls, widget->focusWidget());
    // The position in Controls is turned into the control's id. Focus on a widget outside that
    // list gives 0, as does no focus.
    return found == controls.end() ? 0 : widget->ControlId(found - controls.begin());
}

int SidewaysRange(const TDialog& dialog, int listId) {
    const QListWidget* list = ListOf(dialog, listId);
    if (!list)
        return 0;
    // -1 tells a list that shortens long lines with an ellipsis from one that scrolls sideways,
    // where 0 means that nothing is left to scroll.
    if (list->textElideMode() != Qt::ElideNone)
        return -1;
    return list->horizontalScrollBar()->maximum();
}

TSize ClientSize(const TDialog& dialog) {
    const DialogWidget* widget = WidgetOf(dialog);
    // Width and height leave out the window's frame and title bar.
    return widget ? TSize{widget->width(), widget->height()} : TSize{};
}

TRect ControlRect(const TDialog& dialog, std::size_t item) {
    const DialogWidget* widget = WidgetOf(dialog);
    // Here item is a position in Controls, not a control id as in ClickButton.
    if (!widget || item >= widget->Controls().size())
        return {};
    const QRect place = widget->Controls()[item]->geometry();
    // Right and bottom are one past the last pixel: left 10 and width 75 give 85, where
    // QRect::right() would give 84.
    return {place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
}

std::string ControlText(const TDialog& dialog, std::size_t item) {
    const DialogWidget* widget = WidgetOf(dialog);
    if (!widget || item >= widget->Controls().size())
        return {};
    const QWidget* control = widget->Controls()[item];
    // The text is returned as it was set, so the ampersand that marks a shortcut is still in it.
    // Controls other than labels and buttons give an empty string.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return ToCp1252(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return ToCp1252(button->text());
    return {};
}
