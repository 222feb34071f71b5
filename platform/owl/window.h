// A window: creation attributes, children, messages answered through response tables,
// painting in document coordinates through its scroller, and the calls the program makes on it.
#pragma once

#include "platform/owl/backend/window_port.h"
#include "platform/owl/message.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/rect.h"
#include "platform/owl/response_table.h"
#include "platform/owl/size.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TApplication;
class TDC;
class TScroller;

struct TWindowAttr {
    // WS_* bits, read when the window and its scroller are made; WS_POPUP with a parent makes a
    // window of its own on the desktop that the parent's top-level window owns.
    std::uint32_t Style = 0;
    int X = 0, Y = 0, W = 0, H = 0;  // rectangle at creation; no size: its parent lays it out
};

class TWindow : private owl::WindowEvents {
public:
    // A parent owns its children and destroys them with itself.
    explicit TWindow(TWindow* parent, const char* title = nullptr);
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    TWindowAttr Attr;
    std::unique_ptr<TScroller> Scroller;

    // Makes the window, runs SetupWindow (which makes the children) and returns true; false,
    // with nothing made, when the system refuses the window.
    bool Create();
    bool IsWindow() const;
    TWindow* GetParent() const { return Parent; }
    void SetParent(TWindow* parent);
    TApplication* GetApplication() const;

    // A posted message is handled by the message loop, after what is being handled now. A post
    // is never refused: one made while the window does not exist waits for it to be made.
    bool PostMessage(unsigned msg, TParam1 param1 = 0, TParam2 param2 = 0);
    // Handles a message at once: this class's response table, then its bases', else default.
    TResult SendMessage(unsigned msg, TParam1 param1 = 0, TParam2 param2 = 0);
    // Lets the window underneath do what it does by default with the message being handled.
    TResult DefaultProcessing();

    void SetCaption(std::string_view caption);  // cp1252
    const std::string& GetCaption() const { return Title; }
    TRect GetClientRect() const;
    // A point of the screen (a wheel's, say) made a point of the client area.
    void ScreenToClient(TPoint& point) const;
    void Invalidate(bool erase = true);
    bool ShowWindow(int cmdShow);
    // Asks the window to close, as its close box does: WM_CLOSE decides.
    void CloseWindow();
    bool MoveWindow(int x, int y, int width, int height);
    // A top-level window's outer rectangle, on the screen, as it stands when neither minimized
    // nor maximized; empty before the window is made.
    TRect GetRestoredRect() const;
    // A message box owned by this window, its text and caption in UTF-8; returns the IDxxx
    // code of the button pressed.
    int MessageBox(std::string_view text, std::string_view caption, unsigned type = owl::MbOk);

    // The backend's side of the window; null until it is made.
    owl::WindowPort* GetPort() const { return Port.get(); }
    const std::vector<TWindow*>& GetChildren() const { return Children; }

    // Whether a command sent to this window can be carried out now: the first window on its
    // way (from the command target up through the parents) that has an enabler or a handler
    // for it decides, an enabler by its answer, a handler by being there; then the
    // application. Without either the command is disabled.
    bool IsCommandEnabled(unsigned id);
    // Whether the command's menu item shows a check mark: the first window on its way with an
    // enabler or a handler for it decides, an enabler by its answer; unchecked otherwise.
    bool IsCommandChecked(unsigned id);
    // Called when the program has nothing else to do; a window passes it on to its children.
    virtual void IdleAction();
    // The tooltip the window shows for the point of its client area, shown as the pointer
    // rests there; none by default.
    virtual std::optional<owl::WindowTip> GetTooltip(const TPoint& point);

protected:
    virtual void SetupWindow();
    virtual void Paint(TDC& dc, bool erase, TRect& rect);

    // Each class with a response table overrides this: its own table first, then the base's.
    virtual const TResponseEntry* Find(const TMessage& message) const;
    // A command goes to the command target, then up through its parents to the first window
    // that answers it; a command that no window answers goes to the application.
    void EvCommand(const TMessage& message);
    // The window that a command sent to this one goes to first: the window itself.
    virtual TWindow* CommandTarget() { return this; }
    // The backend's window of this class, inside the parent's (none: top level).
    virtual std::unique_ptr<owl::WindowPort> MakePort(owl::WindowPort* parent);
    // The window goes, the object stays; Create makes it again.
    void DestroyPort() { Port.reset(); }
    // What the window's port reports to.
    owl::WindowEvents& Events() { return *this; }

    // The default handling of these messages, for derived handlers to run first.
    void EvSize(unsigned sizeType, const TSize& clientSize);
    void EvKeyDown(unsigned key, unsigned repeatCount, unsigned flags);
    void EvClose();

private:
    // Handles a message; true when it should go on to the window system's own handling.
    bool Deliver(const TMessage& message);
    bool OnMessage(const TMessage& message) override { return Deliver(message); }
    // Paint in document coordinates: the drawing origin moved by the scroller.
    void OnPaint(owl::Canvas& canvas, const TRect& area) override;
    void OnScroll(owl::ScrollAxis axis, int position) override;
    std::optional<owl::WindowTip> OnTooltip(const TPoint& point) override {
        return GetTooltip(point);
    }
    void AddChild(TWindow* child);
    void RemoveChild(TWindow* child);
    // Who on the command's route answered its enabler, now asked: an enabler, a handler, or
    // nobody.
    enum class RouteAnswer { Enabler, Handler, None };
    RouteAnswer AskRoute(TCommandEnabler& enabler);

    static const TResponseTable<TWindow> Responses;

    TWindow* Parent = nullptr;
    std::vector<TWindow*> Children;
    std::string Title;
    std::unique_ptr<owl::WindowPort> Port;
    std::vector<TMessage> WaitingPosts;  // posted while there was no window
    bool* DefaultAsked = nullptr;        // of the message being handled now
};
