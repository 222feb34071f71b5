// TFrameWindow: its client, menu and icons handed to the frame's port, and the command target.
#include "platform/owl/frame_window.h"

#include "platform/owl/application.h"
#include "platform/owl/backend/frame_port.h"
#include "platform/owl/module.h"

namespace {

// Connects a frame window's client, menu and icons to its port. Menu and icon choices are stored
// first and handed to the port by ShowMenu and ShowIcons, which do nothing until the window
// exists; SetupWindow calls both, so earlier choices take effect then. Commands are directed to
// the focused window inside the client, and the client is sent a size message when the frame
// enters or leaves the minimized state.
const TModule* ApplicationModule(const TWindow& window) {
    const TApplication* application = window.GetApplication();
    return application ? application->GetModule() : nullptr;
}

bool HoldsFocus(const TWindow& window) {
    return window.IsWindow() && window.GetPort()->HasFocus();
}

// The deepest window of the tree that holds the keyboard focus.
TWindow* DeepestHolder(TWindow& root) {
    // The descent follows only children whose port reports the focus, so a focused window is found
    // only if the windows above it report it too.
    for (TWindow* child : root.GetChildren()) {
        if (HoldsFocus(*child))
            return DeepestHolder(*child);
    }
    return &root;
}

}  // namespace

const TResponseTable<TFrameWindow> TFrameWindow::Responses = {
    EvSizeEntry<&TFrameWindow::EvSize>(),
};

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd)
    : TWithResponses(parent, title), ClientWnd(clientWnd) {
    if (ClientWnd)
        ClientWnd->SetParent(this);
}

// The menu's connections go before the windows that send them.
TFrameWindow::~TFrameWindow() {
    if (IsWindow())
        GetFramePort()->SetMenu(nullptr);
}

std::unique_ptr<owl::WindowPort> TFrameWindow::MakePort(owl::WindowPort* parent) {
    return owl::MakeFramePort(*this, Events(), parent);
}

owl::FramePort* TFrameWindow::GetFramePort() const {
    return IsWindow() ? static_cast<owl::FramePort*>(GetPort()) : nullptr;
}

void TFrameWindow::SetupWindow() {
    // The base call comes first; the client is attached and focused only if its window exists
    // afterwards.
    TWindow::SetupWindow();
    if (ClientWnd && ClientWnd->IsWindow()) {
        GetFramePort()->SetClient(*ClientWnd->GetPort());
        ClientWnd->GetPort()->SetFocus();
    }
    ShowMenu();
    ShowIcons();
}

TWindow* TFrameWindow::CommandTarget() {
    if (!ClientWnd)
        return this;
    return HoldsFocus(*ClientWnd) ? DeepestHolder(*ClientWnd) : ClientWnd;
}

bool TFrameWindow::AssignMenu(TResId menuResId) {
    MenuResId = menuResId;
    const TModule* module = ApplicationModule(*this);
    const bool found = module && module->FindMenu(menuResId);
    // The id is kept even when no menu was found; an existing frame then gets a null menu in place
    // of its current one.
    if (IsWindow())
        ShowMenu();
    return found;
}

void TFrameWindow::ShowMenu() {
    if (!IsWindow())
        return;
    const TModule* module = ApplicationModule(*this);
    GetFramePort()->SetMenu(MenuResId && module ? module->FindMenu(*MenuResId) : nullptr);
}

std::string TFrameWindow::GetMenuItemText(unsigned id) const {
    return IsWindow() ? GetFramePort()->MenuItemText(id) : std::string();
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

void TFrameWindow::ShowIcons() {
    if (!IsWindow())
        return;
    const char* large = IconModule && IconResId ? IconModule->IconPath(*IconResId) : nullptr;
    const char* small =
        IconSmModule && IconSmResId ? IconSmModule->IconPath(*IconSmResId) : nullptr;
    // Both icons go together, so changing one sends the other again; one that is not set goes as
    // null.
    GetFramePort()->SetIcons(large, small);
}

void TFrameWindow::EvSize(unsigned sizeType, const TSize& clientSize) {
    TWindow::EvSize(sizeType, clientSize);
    // True when exactly one of the old and new types is SizeMinimized: restored to minimized and
    // back count, restored to maximized does not.
    const bool minimizedChanged =
        (sizeType == owl::SizeMinimized) != (LastSizeType == owl::SizeMinimized);
    LastSizeType = sizeType;
    if (!minimizedChanged || !ClientWnd || !ClientWnd->IsWindow())
        return;
    const TRect client = ClientWnd->GetClientRect();
    const bool minimized = sizeType == owl::SizeMinimized;
    // The client's current width and height go with the restore message, and 0 with the minimize
    // message.
    ClientWnd->SendMessage(owl::WmSize, minimized ? owl::SizeMinimized : owl::SizeRestored,
                           minimized ? 0
                                     : MakeParam2(static_cast<unsigned>(client.Width()),
                                                  static_cast<unsigned>(client.Height())));
}
