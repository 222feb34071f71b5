// A top-level window with its menu, icons and a client window that fills what its
// decorations leave; commands sent to it go to the window with the focus inside the client.
#pragma once

#include "platform/owl/backend/frame_port.h"
#include "platform/owl/res_id.h"
#include "platform/owl/window.h"

#include <memory>
#include <optional>
#include <string>

class TModule;

class TFrameWindow : public TWithResponses<TFrameWindow, TWindow>, private owl::FrameEvents {
public:
    static const TResponseTable<TFrameWindow> Responses;

    // The frame adopts the client: it becomes the frame's child and dies with it.
    TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd);
    ~TFrameWindow() override;

    TWindow* GetClientWindow() const { return ClientWnd; }

    // The menu resource of the application's module, shown when the frame is made (at once
    // if it exists). False when the module has no such menu.
    bool AssignMenu(TResId menuResId);
    std::optional<TResId> GetMenuResId() const { return MenuResId; }
    // The text of the current menu's item that carries the command (cp1252), empty if none.
    std::string GetMenuItemText(unsigned id) const;

    // The large icon and the small one, loaded at the system's small-icon size.
    void SetIcon(const TModule* module, TResId iconResId);
    void SetIconSm(const TModule* module, TResId iconResId);
    std::optional<TResId> GetIconResId() const { return IconResId; }
    std::optional<TResId> GetIconSmResId() const { return IconSmResId; }

    // The window with the keyboard focus if it lies inside the client, else the client.
    TWindow* CommandTarget() override;
    // As every window answers it; the frame's port asks it for the menu and its keys.
    bool IsCommandEnabled(unsigned id) override { return TWindow::IsCommandEnabled(id); }
    bool IsCommandChecked(unsigned id) override { return TWindow::IsCommandChecked(id); }

protected:
    void SetupWindow() override;
    std::unique_ptr<owl::WindowPort> MakePort(owl::WindowPort* parent) override;
    // The frame's port, which places the client and the decorations; null until it is made.
    owl::FramePort* GetFramePort() const;

    // A minimized frame has no client area: the client is told when the frame is minimized
    // and again when it comes back, so it can leave and then renew what depends on its size.
    void EvSize(unsigned sizeType, const TSize& clientSize);

private:
    void ShowMenu();
    void ShowIcons();

    TWindow* ClientWnd;
    unsigned LastSizeType = owl::SizeRestored;
    std::optional<TResId> MenuResId;
    const TModule* IconModule = nullptr;
    std::optional<TResId> IconResId;
    const TModule* IconSmModule = nullptr;
    std::optional<TResId> IconSmResId;
};
