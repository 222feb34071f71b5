// The Qt side of a window: its outer widget, the client area that it paints in and that
// takes its keys, its scroll bars, and the bridge that turns Qt events into messages.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class MessageBridge;
class ScrolledArea;
class TWindow;

class WindowHandle {
public:
    // Takes the outer widget (whose children the others are) and installs the bridge.
    WindowHandle(TWindow& window, QWidget* outer, QWidget* client, ScrolledArea* area);
    ~WindowHandle();
    WindowHandle(const WindowHandle&) = delete;
    WindowHandle& operator=(const WindowHandle&) = delete;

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
