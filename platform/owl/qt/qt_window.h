// The Qt side of a window: its outer widget, the client area that it paints in and that
// takes its keys, its scroll bars, and the bridge that turns Qt events into its messages.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/qt/text.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class MessageBridge;
class ScrolledArea;
class TWindow;

// The widgets of a port, whatever its kind.
class QtWidgets {
public:
    // Takes the outer widget (whose children the others are) and installs the bridge.
    QtWidgets(owl::WindowEvents& events, QWidget* outer, QWidget* client, ScrolledArea* area);
    virtual ~QtWidgets();
    QtWidgets(const QtWidgets&) = delete;
    QtWidgets& operator=(const QtWidgets&) = delete;

    QWidget* Outer() const { return OuterWidget; }
    QWidget* Client() const { return ClientWidget; }
    ScrolledArea* Area() const;                          // null for windows without scroll bars
    QWidget* ChildHost() const { return ClientWidget; }  // where child windows are placed

private:
    QPointer<QWidget> OuterWidget;
    QPointer<QWidget> ClientWidget;
    QPointer<QWidget> AreaWidget;
    std::unique_ptr<MessageBridge> Bridge;
};

// The widgets of a window, as tests and the backend reach them; null before it is made.
QtWidgets* QtWidgetsOf(const TWindow& window);
QtWidgets* QtWidgetsOf(const owl::WindowPort* port);
// Where a child of the port is placed; null for none.
QWidget* ChildHostOf(const owl::WindowPort* port);

namespace qt_window {
void Post(QWidget* client, const TMessage& message);
bool Show(QWidget* outer, int cmdShow);
void Move(QWidget* outer, int x, int y, int width, int height);
TRect RestoredRect(const QWidget* outer);
void SetScrollBar(ScrolledArea* area, owl::ScrollAxis axis, int range, int page, int position);
void ShowScrollBar(ScrolledArea* area, owl::ScrollAxis axis, bool shown);
// The keyboard to the widget, its window made the active one.
void SetFocus(QWidget* client);
// The focus widget is the outer widget or inside it.
bool HoldsFocus(const QWidget* outer);
}  // namespace qt_window

// The operations every port has, over its widgets; a kind of port derives from this with its
// own interface.
template <class Interface> class QtPort : public Interface, public QtWidgets {
public:
    using QtWidgets::QtWidgets;

    bool Exists() const override { return Outer() != nullptr; }
    bool IsTopLevel() const override { return Outer()->isWindow(); }
    void SetTitle(std::string_view text) override { Outer()->setWindowTitle(FromCp1252(text)); }
    TRect ClientRect() const override { return {0, 0, Client()->width(), Client()->height()}; }
    TPoint ScreenToClient(const TPoint& screen) const override {
        const QPoint client = Client()->mapFromGlobal(QPoint(screen.x, screen.y));
        return {client.x(), client.y()};
    }
    void Move(int x, int y, int width, int height) override {
        qt_window::Move(Outer(), x, y, width, height);
    }
    TRect RestoredRect() const override { return qt_window::RestoredRect(Outer()); }
    bool Show(int cmdShow) override { return qt_window::Show(Outer(), cmdShow); }
    void Close() override { Outer()->close(); }
    void Invalidate() override { Client()->update(); }
    void InvalidateRect(const TRect& r) override {
        Client()->update(r.left, r.top, r.Width(), r.Height());
    }
    void Post(const TMessage& message) override { qt_window::Post(Client(), message); }
    void SetFocus() override { qt_window::SetFocus(Client()); }
    bool HasFocus() const override { return qt_window::HoldsFocus(Outer()); }
    void ScrollClient(int dx, int dy) override { Client()->scroll(dx, dy); }
    void SetScrollBar(owl::ScrollAxis axis, int range, int page, int position) override {
        qt_window::SetScrollBar(Area(), axis, range, page, position);
    }
    void ShowScrollBar(owl::ScrollAxis axis, bool shown) override {
        qt_window::ShowScrollBar(Area(), axis, shown);
    }
    void SizeWishChanged() override { Outer()->updateGeometry(); }
};
