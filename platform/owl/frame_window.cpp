// TFrameWindow over a QMainWindow: the menu bar on top, below it the area that holds the
// client and the decorations.
#include "platform/owl/frame_window.h"

#include "platform/owl/application.h"
#include "platform/owl/module.h"
#include "platform/owl/qt/frame_client_area.h"
#include "platform/owl/qt/frame_menu.h"
#include "platform/owl/qt/resource_image.h"
#include "platform/owl/qt/window_handle.h"
#include "platform/owl/system_metrics.h"

#include <QApplication>
#include <QMainWindow>

namespace {

constexpr int kLargeIcon = 32;

bool HoldsWidget(const TWindow& window, const QWidget* widget) {
    const QWidget* outer = window.IsWindow() ? window.Handle()->Outer() : nullptr;
    return outer && (outer == widget || outer->isAncestorOf(widget));
}

// The deepest window of the tree whose widgets hold the widget.
TWindow* DeepestHolder(TWindow& root, const QWidget* widget) {
    for (TWindow* child : root.GetChildren()) {
        if (HoldsWidget(*child, widget))
            return DeepestHolder(*child, widget);
    }
    return &root;
}

}  // namespace

const TResponseTable TFrameWindow::Responses = {
    EvSizeEntry<&TFrameWindow::EvSize>(),
};

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd)
    : TWindow(parent, title), ClientWnd(clientWnd) {
    if (ClientWnd)
        ClientWnd->SetParent(this);
}

// The menu's connections go before the widgets that send them.
TFrameWindow::~TFrameWindow() {
    Menu.reset();
}

std::unique_ptr<WindowHandle> TFrameWindow::MakeHandle(QWidget* parentHost) {
    auto* frame = new QMainWindow(parentHost);
    auto* area = new FrameClientArea(frame);
    frame->setCentralWidget(area);
    return std::make_unique<WindowHandle>(*this, frame, area, nullptr);
}

FrameClientArea* TFrameWindow::ClientArea() const {
    return IsWindow() ? static_cast<FrameClientArea*>(Handle()->Client()) : nullptr;
}

void TFrameWindow::SetupWindow() {
    TWindow::SetupWindow();
    if (ClientWnd && ClientWnd->IsWindow()) {
        ClientArea()->SetClient(ClientWnd->Handle()->Outer());
        ClientWnd->Handle()->Client()->setFocus();
    }
    ShowMenu();
    ShowIcons();
}

const TResponseEntry* TFrameWindow::Find(const TMessage& message) const {
    if (const TResponseEntry* entry = Responses.Find(message))
        return entry;
    return TWindow::Find(message);
}

TWindow* TFrameWindow::CommandTarget() {
    if (!ClientWnd)
        return this;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && HoldsWidget(*ClientWnd, focus))
        return DeepestHolder(*ClientWnd, focus);
    return ClientWnd;
}

bool TFrameWindow::AssignMenu(TResId menuResId) {
    MenuResId = menuResId;
    const TModule* module = GetApplication() ? GetApplication()->GetModule() : nullptr;
    const bool found = module && module->FindMenu(menuResId);
    if (IsWindow())
        ShowMenu();
    return found;
}

void TFrameWindow::ShowMenu() {
    const TModule* module = GetApplication() ? GetApplication()->GetModule() : nullptr;
    const TMenuResource* menu = MenuResId && module ? module->FindMenu(*MenuResId) : nullptr;
    Menu.reset();
    if (!IsWindow() || !menu)
        return;
    auto* frame = static_cast<QMainWindow*>(Handle()->Outer());
    Menu = std::make_unique<FrameMenu>(*this, *frame->menuBar(), *menu);
}

std::string TFrameWindow::GetMenuItemText(unsigned id) const {
    return Menu ? Menu->ItemText(id) : std::string();
}

void TFrameWindow::SetIcon(const TModule* module, TResId iconResId) {
    IconModule = module;
    IconResId = iconResId;
    ShowIcons();
}

void TFrameWindow::SetIconSm(const TModule* module, TResId iconResId) {
    IconSmModule = module;
    IconSmResId = iconResId;
    ShowIcons();
}

// One window icon with both images; the desktop picks the size it needs.
void TFrameWindow::ShowIcons() {
    if (!IsWindow())
        return;
    QIcon icon;
    if (IconModule && IconResId)
        icon.addPixmap(LoadIconResource(*IconModule, *IconResId).pixmap(kLargeIcon));
    if (IconSmModule && IconSmResId)
        icon.addPixmap(
            LoadIconResource(*IconSmModule, *IconSmResId).pixmap(GetSystemMetrics(SM_CXSMICON)));
    if (!icon.isNull())
        Handle()->Outer()->setWindowIcon(icon);
}

void TFrameWindow::EvSize(unsigned sizeType, const TSize& clientSize) {
    TWindow::EvSize(sizeType, clientSize);
    const bool minimizedChanged = (sizeType == SIZE_MINIMIZED) != (LastSizeType == SIZE_MINIMIZED);
    LastSizeType = sizeType;
    if (!minimizedChanged || !ClientWnd || !ClientWnd->IsWindow())
        return;
    const TRect client = ClientWnd->GetClientRect();
    const bool minimized = sizeType == SIZE_MINIMIZED;
    ClientWnd->SendMessage(WM_SIZE, minimized ? SIZE_MINIMIZED : SIZE_RESTORED,
                           minimized ? 0
                                     : MakeParam2(static_cast<unsigned>(client.Width()),
                                                  static_cast<unsigned>(client.Height())));
}
