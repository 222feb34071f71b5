// A frame's menu bar made from a menu resource. What happens in it reaches the frame as
// its messages: a chosen item as a posted command; a highlighted item, popup title or
// separator, and the menu's closing, as WM_MENUSELECT. Each popup's items are enabled as it
// opens, iff the frame's command route enables them; a shortcut key asks the route then.
#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <string>
#include <vector>

class QAction;
class QMenuBar;
class TFrameWindow;
struct TMenuResource;
struct TPopupResource;

class FrameMenu : public QObject {
public:
    FrameMenu(TFrameWindow& frame, QMenuBar& bar, const TMenuResource& menu);
    ~FrameMenu() override;

    // cp1252, as the resource has it; empty when no item carries the command.
    std::string ItemText(unsigned id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddPopup(int index, const TPopupResource& popup);
    void Opened(QMenu& popup, int index);
    void Select(unsigned id, unsigned flags);
    void CloseIfNoPopupIsOpen();

    TFrameWindow& Frame;
    QMenuBar& Bar;
    std::vector<QPointer<QMenu>> Popups;
};
