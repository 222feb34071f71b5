// TWindow: the life cycle of a window and its widgets, and the dispatch of its messages.
#include "platform/owl/window.h"

#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/qt/posted_message.h"
#include "platform/owl/qt/scrolled_area.h"
#include "platform/owl/qt/text.h"
#include "platform/owl/qt/window_handle.h"
#include "platform/owl/scroller.h"
#include "platform/owl/window_styles.h"

#include <QCoreApplication>

#include <algorithm>

const TResponseTable TWindow::Responses = {
    EvSizeEntry<&TWindow::EvSize>(),
    EvKeyDownEntry<&TWindow::EvKeyDown>(),
    EvCloseEntry<&TWindow::EvClose>(),
};

TWindow::TWindow(TWindow* parent, const char* title) : Title(title ? title : "") {
    SetParent(parent);
}

TWindow::~TWindow() {
    // Children first: each takes its widgets out of ours as it goes.
    while (!Children.empty())
        delete Children.back();
    SetParent(nullptr);
    Scroller.reset();
    HandlePtr.reset();
}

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
    HandlePtr = MakeHandle(Parent && Parent->Handle() ? Parent->Handle()->ChildHost() : nullptr);
    QWidget* outer = HandlePtr->Outer();
    if (outer->isWindow()) {
        outer->setWindowTitle(FromCp1252(Title));
        if (Attr.W > 0 && Attr.H > 0)
            MoveWindow(Attr.X, Attr.Y, Attr.W, Attr.H);
    } else if (Attr.W > 0 && Attr.H > 0) {
        outer->setGeometry(Attr.X, Attr.Y, Attr.W, Attr.H);
    }
    SetupWindow();
    return true;
}

bool TWindow::IsWindow() const {
    return HandlePtr && HandlePtr->Outer();
}

std::unique_ptr<WindowHandle> TWindow::MakeHandle(QWidget* parentHost) {
    auto* area = new ScrolledArea(parentHost);
    return std::make_unique<WindowHandle>(*this, area, area->Client(), area);
}

void TWindow::SetupWindow() {
    // A copy: a child's setup may add or remove windows.
    const std::vector<TWindow*> children = Children;
    for (TWindow* child : children)
        child->Create();
}

void TWindow::Paint(TDC&, bool, TRect&) {}

bool TWindow::PostMessage(unsigned msg, TParam1 param1, TParam2 param2) {
    if (!IsWindow())
        return false;
    QCoreApplication::postEvent(HandlePtr->Client(), new PostedMessage({msg, param1, param2}));
    return true;
}

TResult TWindow::SendMessage(unsigned msg, TParam1 param1, TParam2 param2) {
    Deliver({msg, param1, param2});
    return 0;
}

bool TWindow::Deliver(const TMessage& message) {
    bool defaultAsked = false;
    bool* const outer = DefaultAsked;
    DefaultAsked = &defaultAsked;
    if (message.Msg == WM_COMMAND)
        EvCommand(message);
    else if (const TResponseEntry* entry = Find(message))
        entry->Dispatch(*this, message);
    else
        DefaultProcessing();
    DefaultAsked = outer;
    return defaultAsked;
}

TResult TWindow::DefaultProcessing() {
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

bool TWindow::IsCommandHandled(unsigned id) {
    const TMessage command{WM_COMMAND, id, 0};
    for (const TWindow* window = CommandTarget(); window; window = window->Parent) {
        if (window->Find(command))
            return true;
    }
    const TApplication* application = GetApplication();
    return application && application->HandlesCommand(id);
}

void TWindow::IdleAction() {
    const std::vector<TWindow*> children = Children;
    for (TWindow* child : children)
        child->IdleAction();
}

void TWindow::EvSize(unsigned sizeType, const TSize&) {
    if (Scroller && sizeType != SIZE_MINIMIZED) {
        Scroller->SetPageSize();
        Scroller->SetSBarRange();
    }
    DefaultProcessing();
}

void TWindow::EvKeyDown(unsigned, unsigned, unsigned) {
    DefaultProcessing();
}

void TWindow::EvClose() {
    TApplication* application = GetApplication();
    if (application && application->GetMainWindow() == this)
        application->EndMessageLoop();
    DefaultProcessing();
}

void TWindow::SetCaption(std::string_view caption) {
    Title = caption;
    if (IsWindow() && HandlePtr->Outer()->isWindow())
        HandlePtr->Outer()->setWindowTitle(FromCp1252(Title));
}

TRect TWindow::GetClientRect() const {
    if (!IsWindow())
        return {};
    const QSize size = HandlePtr->Client()->size();
    return {0, 0, size.width(), size.height()};
}

void TWindow::Invalidate(bool) {
    if (IsWindow())
        HandlePtr->Client()->update();
}

bool TWindow::ShowWindow(int cmdShow) {
    if (!IsWindow())
        return false;
    QWidget* outer = HandlePtr->Outer();
    const bool wasVisible = outer->isVisible();
    switch (cmdShow) {
    case SW_HIDE:
        outer->hide();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        outer->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        outer->showMaximized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        outer->isWindow() ? outer->showNormal() : outer->show();
        break;
    default:
        outer->show();
        break;
    }
    return wasVisible;
}

void TWindow::CloseWindow() {
    if (IsWindow())
        HandlePtr->Outer()->close();
}

bool TWindow::MoveWindow(int x, int y, int width, int height) {
    if (!IsWindow())
        return false;
    QWidget* outer = HandlePtr->Outer();
    if (outer->isWindow()) {
        // Position of the outer frame, size of the window itself.
        outer->move(x, y);
        outer->resize(width, height);
    } else {
        outer->setGeometry(x, y, width, height);
    }
    return true;
}

int TWindow::MessageBox(std::string_view text, std::string_view caption, unsigned type) {
    return GetApplication()->MessageBox(this, text, caption, type);
}
