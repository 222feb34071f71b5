// The frame's port: a top-level window with the menu bar, whose client area holds the client
// window and the decorations, placed by the framework's layout rule.
#include "platform/owl/backend/frame_port.h"

#include "platform/owl/backend/toolkit.h"
#include "platform/owl/win32/frame_menu.h"
#include "platform/owl/win32/resource_name.h"
#include "platform/owl/win32/win32_port.h"

#include <vector>

namespace {

// Borrows both the window and the port. The handle is kept beside the port so that LayOut can find
// with IsWindow that a decoration is gone before it touches Port.
struct Decoration {
    HWND Window;
    const owl::WindowPort* Port;
    TLocation Location;
};

// A decoration's extent across its edge: a bar's wished size, else the size it has.
TSize WishedSizeOf(const Decoration& decoration) {
    if (const auto* wish = dynamic_cast<const WishedSize*>(decoration.Port))
        return wish->Wished();
    RECT r{};
    GetWindowRect(decoration.Window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// Loaded without LR_SHARED, so the caller owns the icon and must destroy it. Without a path the
// result is null, which as an icon means none.
HICON IconOf(const char* path, int size) {
    if (!path)
        return nullptr;
    const ResourceName name(path);
    return static_cast<HICON>(LoadImageW(ProgramInstance(), name.Get(), IMAGE_ICON, size, size, 0));
}

class Win32FramePort : public Win32Port<owl::FramePort> {
public:
    Win32FramePort(owl::FrameEvents& frame, owl::WindowEvents& events, HWND parent)
        : Win32Port(events), Frame(frame) {
        // Created in the constructor's body, once the members below have their initial values, so
        // that a message handled during creation finds them ready.
        CreateHandle(WindowClass::Frame, WS_CLIPCHILDREN, parent);
    }

    ~Win32FramePort() override {
        StopForwarding();
        // The menu goes while the frame's handle is still at hand, since ~FrameMenu takes the bar
        // and the keys off that window.
        Menu.reset();
        // Takes both icons off the window and destroys them.
        SetIcons(nullptr, nullptr);
    }

    void SetClient(owl::WindowPort& client) override {
        ClientWindow = HandleOf(&client);
        LayOut();
    }

    void AddDecoration(owl::WindowPort& decoration, TLocation location) override {
        // The order of adding is kept, and it is the order in which the layout rule receives the
        // decorations.
        Decorations.push_back({HandleOf(&decoration), &decoration, location});
        LayOut();
    }

    void SetMenu(const TMenuResource* menu) override {
        // The old menu must be gone before the new one is made. Assigning directly would construct
        // the new menu first, and the old one's destructor would then clear the accelerators just
        // set for the frame.
        Menu.reset();
        if (menu && Exists())
            Menu = std::make_unique<FrameMenu>(Handle(), *menu);
    }

    std::string MenuItemText(unsigned id) const override {
        return Menu ? Menu->ItemText(id) : std::string();
    }

    void SetIcons(const char* largePath, const char* smallPath) override {
        const HICON large = IconOf(largePath, ::GetSystemMetrics(SM_CXICON));
        const HICON small = IconOf(smallPath, owl::SmallIconSize());
        // The window gets the new icons before the old ones are destroyed, so it never holds a
        // destroyed handle.
        if (Exists()) {
            SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
            SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
        }
        for (const HICON icon : {LargeIcon, SmallIcon})
            if (icon)
                DestroyIcon(icon);
        LargeIcon = large;
        SmallIcon = small;
    }

protected:
    // True means the message is finished with the given result; false lets the usual handling go
    // on, even where something was done here, as for WM_SIZE.
    bool OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        switch (msg) {
        case WM_DPICHANGED: {
            // Moved onto a screen of another scale: the place and size the system proposes
            // there, which the layout then fills.
            const auto& proposed = *reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(Handle(), nullptr, proposed.left, proposed.top,
                         proposed.right - proposed.left, proposed.bottom - proposed.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            result = 0;
            return true;
        }
        case WM_SIZE:
            // Minimized, the frame keeps its windows as they stand until it is restored.
            if (wParam != SIZE_MINIMIZED)
                LayOut();
            return false;
        case kSizeWishChanged:
            // LayOut reads each bar's wished size afresh, so the message needs to carry no size.
            LayOut();
            result = 0;
            return true;
        case WM_INITMENUPOPUP:
            // Items are brought up to date each time a popup opens, before it is seen, so a change
            // of command state needs no menu update of its own.
            EnableItems(reinterpret_cast<HMENU>(wParam), Frame);
            result = 0;
            return true;
        case WM_SETFOCUS:
            // The focus goes back to the window inside that had it, else to the client.
            if (LastFocus && IsWindow(LastFocus) && IsChild(Handle(), LastFocus))
                ::SetFocus(LastFocus);
            else if (ClientWindow && IsWindow(ClientWindow))
                ::SetFocus(ClientWindow);
            return false;
        case WM_ACTIVATE:
            // As the frame is deactivated, the focused window inside it is noted for the next
            // WM_SETFOCUS. A focus elsewhere, or on the frame itself, leaves the earlier note in
            // place.
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus && IsChild(Handle(), focus))
                    LastFocus = focus;
            }
            return false;
        default:
            return false;
        }
    }

private:
    // Places the decorations and gives the client what the layout rule leaves. It runs after each
    // change of client, decorations, size or wishes, and does nothing without a frame window.
    void LayOut() {
        if (!Exists())
            return;
        std::vector<TDecorationRequest> requests;
        // Runs parallel to requests: both skip the same gone decorations, so with the second of
        // three gone, index 1 in each means the third.
        std::vector<HWND> windows;
        for (const Decoration& decoration : Decorations) {
            if (!IsWindow(decoration.Window))
                continue;  // gone with its TWindow
            requests.push_back({decoration.Location, WishedSizeOf(decoration)});
            windows.push_back(decoration.Window);
        }
        // The rule answers in the order of the requests, which is why the loop below can pair
        // windows[i] with layout.Decorations[i].
        const TDecorationLayout layout = LayOutDecorations(ClientRect(), requests);
        const auto place = [](HWND window, const TRect& r) {
            MoveWindow(window, r.left, r.top, r.Width(), r.Height(), TRUE);
        };
        for (std::size_t i = 0; i < windows.size(); ++i)
            place(windows[i], layout.Decorations[i]);
        if (ClientWindow && IsWindow(ClientWindow))
            place(ClientWindow, layout.Client);
    }

    owl::FrameEvents& Frame;
    HWND ClientWindow = nullptr;
    // May name a window that has since been destroyed, so it is checked with IsWindow and IsChild
    // before the focus is set.
    HWND LastFocus = nullptr;
    std::vector<Decoration> Decorations;
    std::unique_ptr<FrameMenu> Menu;
    // Both icons are owned here; SetIcons destroys them when they are replaced.
    HICON LargeIcon = nullptr;
    HICON SmallIcon = nullptr;
};

}  // namespace

namespace owl {

std::unique_ptr<FramePort> MakeFramePort(FrameEvents& frame, WindowEvents& events,
                                         WindowPort* parent) {
    return std::make_unique<Win32FramePort>(frame, events, HandleOf(parent));
}

}  // namespace owl
