// The frame's port: a QMainWindow with the menu bar on top, below it the area that holds the
// client and the decorations.
#include "platform/owl/backend/frame_port.h"

#include "platform/owl/backend/toolkit.h"
#include "platform/owl/qt/frame_client_area.h"
#include "platform/owl/qt/frame_menu.h"
#include "platform/owl/qt/image_port.h"
#include "platform/owl/qt/qt_window.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

constexpr int kLargeIcon = 32;

// The port has to belong to this backend, since the widgets found for it are used without a null
// test.
QWidget* OuterOf(owl::WindowPort& port) {
    return QtWidgetsOf(&port)->Outer();
}

// The main window is the outer widget and the client area the inner one. The frame and its events
// are held by reference, so both must outlive the port.
class QtFramePort : public QtPort<owl::FramePort> {
public:
    QtFramePort(owl::FrameEvents& frame, owl::WindowEvents& events, QMainWindow* outer,
                FrameClientArea* area)
        : QtPort(events, outer, area, nullptr), Frame(frame), Events(events), Area(*area) {}

    void SetClient(owl::WindowPort& client) override { Area.SetClient(OuterOf(client)); }
    void AddDecoration(owl::WindowPort& decoration, TLocation location) override {
        Area.AddDecoration(OuterOf(decoration), location);
    }

    void SetMenu(const TMenuResource* menu) override {
        // The old menu goes first because its destructor deletes its popups from the same menu
        // bar. Assigning straight over it would build the new popups while the old ones were still
        // there. A null menu stops here, leaving none.
        Menu.reset();
        if (menu)
            Menu = std::make_unique<FrameMenu>(
                Frame, *this, Events, *static_cast<QMainWindow*>(Outer())->menuBar(), *menu);
    }
    std::string MenuItemText(unsigned id) const override {
        return Menu ? Menu->ItemText(id) : std::string();
    }

    // One window icon with both images; the desktop picks the size it needs.
    void SetIcons(const char* largePath, const char* smallPath) override {
        QIcon icon;
        // An unreadable file yields a null pixmap, which addPixmap() ignores, so one bad image
        // does not spoil the other.
        if (largePath)
            icon.addPixmap(LoadIcon(largePath).pixmap(kLargeIcon));
        if (smallPath)
            icon.addPixmap(LoadIcon(smallPath).pixmap(owl::SmallIconSize()));
        // With neither image loaded, the window keeps the icon it had.
        if (!icon.isNull())
            Outer()->setWindowIcon(icon);
    }

private:
    owl::FrameEvents& Frame;
    owl::WindowEvents& Events;
    FrameClientArea& Area;
    std::unique_ptr<FrameMenu> Menu;  // goes before the widgets
};

}  // namespace

namespace owl {

std::unique_ptr<FramePort> MakeFramePort(FrameEvents& frame, WindowEvents& events,
                                         WindowPort* parent) {
    auto* outer = new QMainWindow(ChildHostOf(parent));
    auto* area = new FrameClientArea(outer);
    // The main window takes ownership of its central widget and keeps it below the menu bar, so
    // the area's coordinates start under the menu.
    outer->setCentralWidget(area);
    return std::make_unique<QtFramePort>(frame, events, outer, area);
}

}  // namespace owl
