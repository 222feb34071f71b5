// The area of a frame below its menu: holds the client window and the decorations, and
// places them whenever its size or a decoration's wished size changes.
#pragma once

#include "platform/owl/decoration_layout.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class FrameClientArea : public QWidget {
public:
    explicit FrameClientArea(QWidget* parent);

    void SetClient(QWidget* client);
    void AddDecoration(QWidget* decoration, TLocation location);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Decoration {
        QPointer<QWidget> Widget;
        TLocation Location;
    };

    void Layout();

    QPointer<QWidget> Client;
    std::vector<Decoration> Decorations;
};
