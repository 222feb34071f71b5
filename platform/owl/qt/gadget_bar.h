// The widget of a bar of gadgets: hands painting, the pointer and tooltips to its
// TGadgetWindow, and asks it for its size.
#pragma once

#include <QWidget>

class QHelpEvent;
class TGadgetWindow;

class GadgetBar : public QWidget {
public:
    GadgetBar(TGadgetWindow& window, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool ShowTooltip(const QHelpEvent& help);

    TGadgetWindow& Window;
};
