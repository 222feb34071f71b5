// Decorations sized by their size hints, through the layer's layout rule.
#include "platform/owl/qt/frame_client_area.h"

#include <QEvent>

// Keeps a client widget and the decorations around it fitted into one area. Layout collects the
// size hints of the decorations, lets LayOutDecorations divide the area and applies the resulting
// rectangles. It runs again after a widget is added, on a resize and on a layout request.
FrameClientArea::FrameClientArea(QWidget* parent) : QWidget(parent) {}

void FrameClientArea::SetClient(QWidget* client) {
    Client = client;
    Layout();
}

void FrameClientArea::AddDecoration(QWidget* decoration, TLocation location) {
    Decorations.push_back({decoration, location});
    Layout();
}

// A decoration that wants another size says so by a layout request to its parent.
bool FrameClientArea::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        Layout();
    return QWidget::event(event);
}

void FrameClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void FrameClientArea::Layout() {
    std::vector<TDecorationRequest> requests;
    std::vector<QWidget*> widgets;
    for (const Decoration& decoration : Decorations) {
        // The QPointer is null once its widget is destroyed, so a deleted decoration just gives up
        // its space. Skipping it in both vectors keeps their indexes in step.
        if (!decoration.Widget)
            continue;
        const QSize wished = decoration.Widget->sizeHint();
        requests.push_back({decoration.Location, {wished.width(), wished.height()}});
        widgets.push_back(decoration.Widget);
    }
    const TDecorationLayout layout = LayOutDecorations({0, 0, width(), height()}, requests);
    const auto place = [](QWidget* widget, const TRect& r) {
        widget->setGeometry(r.left, r.top, r.Width(), r.Height());
    };
    // Relies on one rectangle per request, in the order of the requests.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        place(widgets[i], layout.Decorations[i]);
    if (Client)
        place(Client, layout.Client);
}
