// TWindow: the life cycle of a window and its port, and the dispatch of its messages.
#include "platform/owl/window.h"

#include "platform/owl/application.h"
#include "platform/owl/backend/canvas.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/paint_dc.h"
#include "platform/owl/point.h"
#include "platform/owl/scroller.h"
#include "platform/owl/window_styles.h"

#include <algorithm>

// Carries a window object from construction through the making of its port to teardown, and routes
// what the port reports to handlers. Create makes the port first, then hands over waiting posts,
// title and rectangle, and last runs SetupWindow, so children find their parent's window in place.
// Messages from the port and from SendMessage meet in Deliver, which sends commands up the parent
// chain and looks the rest up through Find. Whether the system's default handling follows depends
// on a handler calling DefaultProcessing while Deliver runs.
const TResponseTable<TWindow> TWindow::Responses = {
    EvSizeEntry<&TWindow::EvSize>(),
    EvKeyDownEntry<&TWindow::EvKeyDown>(),
    EvCloseEntry<&TWindow::EvClose>(),
};

TWindow::TWindow(TWindow* parent, const char* title) : Title(title ? title : "") {
    SetParent(parent);
}

TWindow::~TWindow() {
    // Children first: each takes its windows out of ours as it goes.
    while (!Children.empty())
        delete Children.back();
    // Takes this window out of its parent's list, which is also what shortens the list for the
    // parent's own destructor loop; otherwise that loop would delete the same child again.
    SetParent(nullptr);
    Scroller.reset();
    Port.reset();
}

// Only the object lists change here: a port already made stays where it was made. Passing the
// present parent moves the window to the end of the list.
void TWindow::SetParent(TWindow* parent) {
    if (Parent)
        Parent->RemoveChild(this);
    Parent = parent;
    if (Parent)
        Parent->AddChild(this);
}

void TWindow::AddChild(TWindow* child) {
    Children.push_back(child);
}

void TWindow::RemoveChild(TWindow* child) {
    std::erase(Children, child);
}

TApplication* TWindow::GetApplication() const {
    return TApplication::Current();
}

bool TWindow::Create() {
    if (IsWindow())
        return true;
    // A parent whose own window is not made counts as none, so the port is then made without a
    // parent.
    Port = MakePort(Parent && Parent->IsWindow() ? Parent->GetPort() : nullptr);
    if (!Port->Exists()) {
        // The system refused the window; what was posted waits for the next try.
        Port.reset();
        return false;
    }
    for (const TMessage& message : WaitingPosts)
        Port->Post(message);
    WaitingPosts.clear();
    if (Port->IsTopLevel())
        Port->SetTitle(Title);
    // Both sizes must be positive, or X and Y are ignored too: 300 by 0 moves nothing.
    if (Attr.W > 0 && Attr.H > 0)
        Port->Move(Attr.X, Attr.Y, Attr.W, Attr.H);
    SetupWindow();
    return true;
}

bool TWindow::IsWindow() const {
    return Port && Port->Exists();
}

std::unique_ptr<owl::WindowPort> TWindow::MakePort(owl::WindowPort* parent) {
    if (parent && (Attr.Style & owl::WsPopup))
        return owl::MakeOwnedWindowPort(*this, *parent);
    return owl::MakeWindowPort(*this, parent);
}

void TWindow::SetupWindow() {
    // A copy: a child's setup may add or remove windows.
    const std::vector<TWindow*> children = Children;
    // Create's result is not looked at, so a refused child neither stops its siblings nor fails
    // this window; a child already made returns at once.
    for (TWindow* child : children)
        child->Create();
}

void TWindow::Paint(TDC&, bool, TRect&) {}

void TWindow::OnPaint(owl::Canvas& canvas, const TRect& area) {
    TPoint origin;
    if (Scroller)
        origin = {Scroller->XPos() * Scroller->XUnit(), Scroller->YPos() * Scroller->YUnit()};
    canvas.SetOrigin(origin);
    // The area arrives in client coordinates and is shifted to document ones: at position 3 with
    // unit 8 the origin is 24, so a left edge of 10 becomes 34.
    TRect rect{area.left + origin.x, area.top + origin.y, area.right + origin.x,
               area.bottom + origin.y};
    TPaintDC dc(canvas);
    Paint(dc, true, rect);
}

// Only the bars the scroller drives move it.
void TWindow::OnScroll(owl::ScrollAxis axis, int position) {
    if (!Scroller)
        return;
    if (axis == owl::ScrollAxis::Horizontal && Scroller->HasHScrollBar())
        Scroller->ScrollTo(position, Scroller->YPos());
    else if (axis == owl::ScrollAxis::Vertical && Scroller->HasVScrollBar())
        Scroller->ScrollTo(Scroller->XPos(), position);
}

bool TWindow::PostMessage(unsigned msg, TParam1 param1, TParam2 param2) {
    if (IsWindow())
        Port->Post({msg, param1, param2});
    else
        WaitingPosts.push_back({msg, param1, param2});
    return true;
}

// The handler's wish for default handling is dropped here, and the result is 0 whatever the
// handler did.
TResult TWindow::SendMessage(unsigned msg, TParam1 param1, TParam2 param2) {
    Deliver({msg, param1, param2});
    return 0;
}

// DefaultAsked points at this call's local flag and is put back afterwards, so a message sent from
// inside a handler cannot change the answer for the outer one. The window must outlive the
// dispatch, because the member is written after it.
bool TWindow::Deliver(const TMessage& message) {
    bool defaultAsked = false;
    bool* const outer = DefaultAsked;
    DefaultAsked = &defaultAsked;
    if (message.Msg == owl::WmCommand)
        EvCommand(message);
    else if (const TResponseEntry* entry = Find(message))
        entry->Dispatch(*this, message);
    else
        DefaultProcessing();
    DefaultAsked = outer;
    return defaultAsked;
}

TResult TWindow::DefaultProcessing() {
    // Null outside Deliver, where the call has no effect.
    if (DefaultAsked)
        *DefaultAsked = true;
    return 0;
}

const TResponseEntry* TWindow::Find(const TMessage& message) const {
    return Responses.Find(message);
}

void TWindow::EvCommand(const TMessage& message) {
    for (TWindow* window = CommandTarget(); window; window = window->Parent) {
        if (const TResponseEntry* entry = window->Find(message)) {
            entry->Dispatch(*window, message);
            return;
        }
    }
    if (TApplication* application = GetApplication())
        application->EvCommand(LoWord(message.Param1));
}

// At each window the enabler is tried before the handler, and the nearest window with either ends
// the search: a child's handler hides an enabler in its parent. The enabler travels as a pointer
// in Param2, which works because the dispatch finishes before this returns.
TWindow::RouteAnswer TWindow::AskRoute(TCommandEnabler& enabler) {
    const unsigned id = enabler.GetId();
    const TMessage enable{owl::WmCommandEnable, id, reinterpret_cast<TParam2>(&enabler)};
    const TMessage command{owl::WmCommand, id, 0};
    for (TWindow* window = CommandTarget(); window; window = window->Parent) {
        if (const TResponseEntry* entry = window->Find(enable)) {
            entry->Dispatch(*window, enable);
            return RouteAnswer::Enabler;
        }
        if (window->Find(command))
            return RouteAnswer::Handler;
    }
    return RouteAnswer::None;
}

bool TWindow::IsCommandEnabled(unsigned id) {
    TCommandEnabler enabler(id);
    switch (AskRoute(enabler)) {
    case RouteAnswer::Enabler:
        return enabler.GetEnabled();
    case RouteAnswer::Handler:
        return true;
    case RouteAnswer::None:
        break;
    }
    // Reached only when no window on the route knows the command.
    const TApplication* application = GetApplication();
    return application && application->HandlesCommand(id);
}

bool TWindow::IsCommandChecked(unsigned id) {
    TCommandEnabler enabler(id);
    return AskRoute(enabler) == RouteAnswer::Enabler && enabler.GetChecked();
}

std::optional<owl::WindowTip> TWindow::GetTooltip(const TPoint&) {
    return std::nullopt;
}

void TWindow::IdleAction() {
    const std::vector<TWindow*> children = Children;
    for (TWindow* child : children)
        child->IdleAction();
}

void TWindow::EvSize(unsigned sizeType, const TSize&) {
    // Minimizing leaves the scroller's page size and bar range as they were.
    if (Scroller && sizeType != owl::SizeMinimized) {
        Scroller->SetPageSize();
        Scroller->SetSBarRange();
    }
    DefaultProcessing();
}

void TWindow::EvKeyDown(unsigned, unsigned, unsigned) {
    DefaultProcessing();
}

// The main window closes only when the application agrees; then the message loop ends.
void TWindow::EvClose() {
    TApplication* application = GetApplication();
    if (application && application->GetMainWindow() == this) {
        // Returning without DefaultProcessing makes Deliver answer false, so the system's default
        // close does not run and the window stays.
        if (!application->CanClose())
            return;
        application->EndMessageLoop();
    }
    DefaultProcessing();
}

void TWindow::SetCaption(std::string_view caption) {
    // Kept even without a window, since Create passes the title on to a top-level port.
    Title = caption;
    if (IsWindow() && Port->IsTopLevel())
        Port->SetTitle(Title);
}

TRect TWindow::GetClientRect() const {
    return IsWindow() ? Port->ClientRect() : TRect{};
}

void TWindow::ScreenToClient(TPoint& point) const {
    // Without a window the point is left unchanged.
    if (IsWindow())
        point = Port->ScreenToClient(point);
}

void TWindow::Invalidate(bool) {
    if (IsWindow())
        Port->Invalidate();
}

bool TWindow::ShowWindow(int cmdShow) {
    return IsWindow() && Port->Show(cmdShow);
}

void TWindow::CloseWindow() {
    if (IsWindow())
        Port->Close();
}

bool TWindow::MoveWindow(int x, int y, int width, int height) {
    if (!IsWindow())
        return false;
    Port->Move(x, y, width, height);
    return true;
}

TRect TWindow::GetRestoredRect() const {
    return IsWindow() ? Port->RestoredRect() : TRect{};
}

int TWindow::MessageBox(std::string_view text, std::string_view caption, unsigned type) {
    return GetApplication()->MessageBox(this, text, caption, type);
}
