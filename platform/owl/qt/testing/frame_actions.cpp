// The person's actions on a frame's QMenuBar and on its bars' widgets.
#include "platform/owl/testing/frame_actions.h"

#include "platform/owl/frame_window.h"
#include "platform/owl/gadget_window.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/text.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolTip>

namespace {

// Enough for Qt's tooltip delay, whatever the style makes it.
constexpr int kRestLimitMs = 3000;

// One flag for every target SendMouse serves, not one per widget: a press on one bar makes later
// moves on another bar, or on a menu, carry the left button until a release is sent.
bool buttonHeld = false;

QMenuBar* MenuBarOf(const TFrameWindow& frame) {
    // IsWindow is asked first, so the Qt widgets are looked up only for a frame that has its
    // window. The cast gives null when the outer widget is no QMainWindow, and the callers then
    // see a frame without a menu.
    auto* window =
        frame.IsWindow() ? qobject_cast<QMainWindow*>(QtWidgetsOf(frame)->Outer()) : nullptr;
    return window ? window->menuBar() : nullptr;
}

QMenu* PopupOf(const TFrameWindow& frame, int popup) {
    const QMenuBar* bar = MenuBarOf(frame);
    const QList<QAction*> titles = bar ? bar->actions() : QList<QAction*>();
    // The index counts the bar's titles from 0. One out of range gives null, as does a title that
    // has no menu.
    return popup >= 0 && popup < titles.size() ? titles[popup]->menu() : nullptr;
}

unsigned CommandOf(const QAction* action) {
    // A separator answers 0, and so does an action whose data does not convert to an unsigned
    // number.
    return action->isSeparator() ? 0 : action->data().toUInt();
}

// The popup and its item that carries the command; nulls when there is none.
std::pair<QMenu*, QAction*> ItemOf(const TFrameWindow& frame, unsigned id) {
    const QMenuBar* bar = MenuBarOf(frame);
    if (!bar)
        return {};
    for (QAction* title : bar->actions()) {
        for (QAction* action : title->menu()->actions()) {
            // Separators are ruled out apart from the comparison, because CommandOf gives 0 for
            // them and a search for 0 would otherwise stop at the first one. The first match wins,
            // and submenus are not entered.
            if (!action->isSeparator() && CommandOf(action) == id)
                return {title->menu(), action};
        }
    }
    return {};
}

QWidget* BarWidget(const TGadgetWindow& bar) {
    return bar.IsWindow() ? QtWidgetsOf(bar)->Outer() : nullptr;
}

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& at) {
    if (type == QEvent::MouseButtonPress)
        buttonHeld = true;
    else if (type == QEvent::MouseButtonRelease)
        buttonHeld = false;
    // Qt tells the button that caused an event from those held during it. A move therefore names
    // no button, yet still reports the left one as held between a press and a release. The flag is
    // updated above, so a press already counts its own button and a release no longer does.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = buttonHeld ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    // Delivered before the call returns, so the event can live on the stack and its handlers have
    // run when the caller goes on.
    QApplication::sendEvent(target, &event);
}

void MouseOnBar(TGadgetWindow& bar, QEvent::Type type, const TPoint& at) {
    if (QWidget* widget = BarWidget(bar))
        SendMouse(widget, type, {at.x, at.y});
}

void HideTooltip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The tip's widget class is private to Qt, so it can be recognised only by name. Hiding it
        // directly takes effect at once, where QToolTip::hideText would leave it up for a moment.
        if (widget->inherits("QTipLabel"))
            widget->hide();
    }
}

std::string ShownTooltip() {
    return QToolTip::isVisible() ? ToCp1252(QToolTip::text()) : std::string();
}

}  // namespace

void OpenPopup(TFrameWindow& frame, int popup) {
    // Opens at the bar's top left corner, whichever title the popup belongs to. Unlike exec(),
    // popup() returns without waiting for a choice.
    if (QMenu* menu = PopupOf(frame, popup))
        menu->popup(MenuBarOf(frame)->mapToGlobal(QPoint(0, 0)));
}

void ClosePopup(TFrameWindow& frame, int popup) {
    if (QMenu* menu = PopupOf(frame, popup))
        menu->hide();
}

void HighlightMenuItem(TFrameWindow& frame, unsigned id) {
    const auto [menu, action] = ItemOf(frame, id);
    if (menu)
        menu->setActiveAction(action);
}

void PointAtSeparator(TFrameWindow& frame, int popup, int place) {
    QMenu* menu = PopupOf(frame, popup);
    const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
    // The place counts the popup's actions from 0, separators included: in Open, separator, Exit
    // the separator is place 1. A place holding an ordinary item is ignored.
    if (place < 0 || place >= actions.size() || !actions[place]->isSeparator())
        return;
    SendMouse(menu, QEvent::MouseMove, menu->actionGeometry(actions[place]).center());
}

void PickMenuItem(TFrameWindow& frame, unsigned id) {
    // Triggers the action itself, so the popup need not be open.
    if (QAction* action = ItemOf(frame, id).second)
        action->trigger();
}

std::vector<std::string> PopupTitles(const TFrameWindow& frame) {
    std::vector<std::string> titles;
    if (const QMenuBar* bar = MenuBarOf(frame)) {
        for (const QAction* title : bar->actions())
            titles.push_back(ToCp1252(title->text()));
    }
    return titles;
}

std::vector<MenuItemShown> PopupItems(const TFrameWindow& frame, int popup) {
    std::vector<MenuItemShown> items;
    if (const QMenu* menu = PopupOf(frame, popup)) {
        // Separators stay in the list with command 0, so an index here is also the place
        // PointAtSeparator takes.
        for (const QAction* action : menu->actions())
            items.push_back({CommandOf(action), ToCp1252(action->text()), action->isEnabled(),
                             action->isChecked()});
    }
    return items;
}

void MovePointer(TGadgetWindow& bar, const TPoint& at) {
    MouseOnBar(bar, QEvent::MouseMove, at);
}

void PressPointer(TGadgetWindow& bar, const TPoint& at) {
    MouseOnBar(bar, QEvent::MouseButtonPress, at);
}

void ReleasePointer(TGadgetWindow& bar, const TPoint& at) {
    MouseOnBar(bar, QEvent::MouseButtonRelease, at);
}

void PointerLeaves(TGadgetWindow& bar) {
    if (QWidget* widget = BarWidget(bar)) {
        // Moves made by SendMouse leave the real pointer where it is, so the leave has to be sent
        // explicitly too.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

// The help event is what the window system sends once the pointer has rested.
std::string TooltipAt(TGadgetWindow& bar, const TPoint& at) {
    QWidget* widget = BarWidget(bar);
    if (!widget)
        return {};
    // Without this, a tip left from an earlier call could be returned as the answer for this
    // point.
    HideTooltip();
    const QPoint point(at.x, at.y);
    QHelpEvent help(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &help);
    return ShownTooltip();
}

// The pointer moved as the window system moves it, so Qt's own timer decides whether a tooltip
// shows.
std::string TooltipAfterRest(TGadgetWindow& bar, const TPoint& at) {
    QWidget* widget = BarWidget(bar);
    if (!widget)
        return {};
    // A tip still showing would end the wait below at once and have its old text returned.
    HideTooltip();
    QCursor::setPos(widget->mapToGlobal(QPoint(at.x, at.y)));
    QElapsedTimer waited;
    waited.start();
    // Stops as soon as a tip shows, or after 3000 ms with an empty answer. Events must be
    // processed here for Qt's tooltip timer to fire at all.
    while (!QToolTip::isVisible() && waited.elapsed() < kRestLimitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return ShownTooltip();
}
