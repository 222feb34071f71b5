// A frame's menu bar made from a menu resource. What happens in it reaches the frame as
// its messages: a chosen item as a posted command; a highlighted item, popup title or
// separator, and the menu's closing, as WM_MENUSELECT. Each popup's items are enabled as it
// opens, iff the frame's command route enables them; a shortcut key asks the route then.
#pragma once

#include "platform/owl/backend/frame_port.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <string>
#include <vector>

class QAction;
class QMenuBar;
struct TMenuResource;
struct TPopupResource;

class FrameMenu : public QObject {
public:
    // The frame's port takes the posted commands, its events the menu selections.
    FrameMenu(owl::FrameEvents& frame, owl::WindowPort& port, owl::WindowEvents& events,
              QMenuBar& bar, const TMenuResource& menu);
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

    owl::FrameEvents& Frame;
    owl::WindowPort& Port;
    owl::WindowEvents& Events;
    QMenuBar& Bar;
    std::vector<QPointer<QMenu>> Popups;
};
