// Qt's menu signals turned into the frame's command and menu-selection messages.
#include "platform/owl/qt/frame_menu.h"

#include "platform/owl/messages.h"
#include "platform/owl/qt/text.h"
#include "platform/owl/resource_script.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace {

// The menu parameter of WM_MENUSELECT while the menu is open: anything but 0.
constexpr TParam2 kMenuOpen = 1;

unsigned CommandOf(const QAction* action) {
    return action->data().toUInt();
}

// The keys named after the item text's tab ("&Open...\tCtrl+O") choose the item from anywhere
// in the frame; the menu shows the text as it stands. A plus is typed with Shift on many
// keyboards, on the key of the equals sign: that key counts without Shift too.
QList<QKeySequence> ShortcutsOf(const QString& itemText) {
    const qsizetype tab = itemText.indexOf(u'\t');
    if (tab < 0)
        return {};
    const QString keys = itemText.mid(tab + 1);
    QList<QKeySequence> shortcuts = {QKeySequence::fromString(keys, QKeySequence::PortableText)};
    if (keys.endsWith(u"++"))
        shortcuts.append(
            QKeySequence::fromString(keys.chopped(1) + u'=', QKeySequence::PortableText));
    return shortcuts;
}

}  // namespace

FrameMenu::FrameMenu(owl::FrameEvents& frame, owl::WindowPort& port, owl::WindowEvents& events,
                     QMenuBar& bar, const TMenuResource& menu)
    : Frame(frame), Port(port), Events(events), Bar(bar) {
    for (std::size_t i = 0; i < menu.Popups.size(); ++i)
        AddPopup(static_cast<int>(i), menu.Popups[i]);
}

// The popups go with the menu that made them; they tell it nothing on their way out.
FrameMenu::~FrameMenu() {
    for (const QPointer<QMenu>& popup : Popups) {
        if (!popup)
            continue;
        disconnect(popup, nullptr, this, nullptr);
        popup->removeEventFilter(this);
        delete popup.data();
    }
}

void FrameMenu::AddPopup(int index, const TPopupResource& popup) {
    QMenu* menu = Bar.addMenu(FromCp1252(popup.Text ? popup.Text : ""));
    Popups.push_back(menu);
    for (const TMenuItemResource& item : popup.Items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        const QString text = FromCp1252(item.Text);
        QAction* action = menu->addAction(text);
        action->setShortcuts(ShortcutsOf(text));
        action->setData(item.Id);
        const unsigned id = item.Id;
        connect(action, &QAction::triggered, this, [this, id] {
            if (Frame.IsCommandEnabled(id))
                Port.Post({owl::WmCommand, id, 0});
        });
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu, index] { Opened(*menu, index); });
    connect(menu, &QMenu::hovered, this, [this](QAction* action) {
        Select(action->isSeparator() ? 0 : CommandOf(action),
               action->isSeparator() ? owl::MfSeparator : 0);
    });
    // Moving from one popup to the next hides the first before the second shows. A disabled
    // action would keep its shortcut key from asking the route while the popup is closed.
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        for (QAction* action : menu->actions())
            action->setEnabled(true);
        QTimer::singleShot(0, this, [this] { CloseIfNoPopupIsOpen(); });
    });
    menu->installEventFilter(this);
}

// The popup's title is highlighted first, as the popup opens. Only a checked item is
// checkable: some styles draw an empty box beside every other one.
void FrameMenu::Opened(QMenu& popup, int index) {
    for (QAction* action : popup.actions()) {
        if (action->isSeparator())
            continue;
        action->setEnabled(Frame.IsCommandEnabled(CommandOf(action)));
        const bool checked = Frame.IsCommandChecked(CommandOf(action));
        action->setCheckable(checked);
        action->setChecked(checked);
    }
    Select(static_cast<unsigned>(index), owl::MfPopup);
}

void FrameMenu::Select(unsigned id, unsigned flags) {
    Events.OnMessage({owl::WmMenuSelect, MakeParam1(id, flags), kMenuOpen});
}

// Qt highlights no separator; the pointer over one still leaves no item highlighted.
bool FrameMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto* menu = static_cast<QMenu*>(watched);
        const QAction* action =
            menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (action && action->isSeparator())
            Select(0, owl::MfSeparator);
    }
    return false;
}

void FrameMenu::CloseIfNoPopupIsOpen() {
    for (const QPointer<QMenu>& popup : Popups) {
        if (popup && popup->isVisible())
            return;
    }
    Events.OnMessage({owl::WmMenuSelect, MakeParam1(0, owl::kMenuClosed), 0});
}

std::string FrameMenu::ItemText(unsigned id) const {
    for (const QPointer<QMenu>& popup : Popups) {
        if (!popup)
            continue;
        for (const QAction* action : popup->actions()) {
            if (!action->isSeparator() && CommandOf(action) == id)
                return ToCp1252(action->text());
        }
    }
    return {};
}
