// The outer rectangle of a top-level window: the place of its frame at once, its size fitted to
// the frame that the window manager draws around it, once it has.
#include "platform/owl/qt/outer_rect.h"

#include <QEvent>
#include <QWidget>

namespace {

// The name of a window's fit, by which the next one finds it (the class has no meta-object).
const char* const kFitName = "zarvik-outer-size-fit";

// The room the window manager's frame takes; none while it has not framed the window.
QSize FrameOf(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

// Watches the window until its frame is known, then fits the window into the outer size and
// goes, unless the window was maximized or minimized meanwhile. A window that is never framed
// keeps the size it was given.
class OuterSizeFit : public QObject {
public:
    OuterSizeFit(QWidget& window, QSize outer) : QObject(&window), Window(window), Outer(outer) {
        setObjectName(kFitName);
        Window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize)
            return false;
        const QSize frame = FrameOf(Window);
        if (frame.isNull())
            return false;
        if (Window.windowState() == Qt::WindowNoState)
            Window.resize(Outer - frame);
        deleteLater();
        return false;
    }

private:
    QWidget& Window;
    QSize Outer;
};

}  // namespace

void SetOuterRect(QWidget& window, int x, int y, int width, int height) {
    delete window.findChild<QObject*>(kFitName, Qt::FindDirectChildrenOnly);
    window.move(x, y);  // a top-level window's place is its frame's
    const QSize frame = FrameOf(window);
    window.resize(QSize(width, height) - frame);
    if (frame.isNull())
        new OuterSizeFit(window, QSize(width, height));
}
