// A window's widget with its client area and the two scroll bars beside it. A bar that is
// shown takes its room from the client area, as a window's scroll bars do.
#pragma once

#include <QWidget>

class QScrollBar;

class ScrolledArea : public QWidget {
public:
    explicit ScrolledArea(QWidget* parent);

    QWidget* Client() const { return ClientArea; }
    QScrollBar* Bar(Qt::Orientation orientation) const;
    // Lays the widget out again at once, so the client area is resized before this returns.
    void ShowBar(Qt::Orientation orientation, bool shown);
    bool IsBarShown(Qt::Orientation orientation) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();

    QWidget* ClientArea;
    QScrollBar* Horizontal;
    QScrollBar* Vertical;
    QWidget* Corner;
    bool HorizontalShown = false;
    bool VerticalShown = false;
};
