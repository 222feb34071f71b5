// TFrameWindow over a QMainWindow whose central widget is the client window.
#include "platform/owl/frame_window.h"

#include "platform/owl/qt/window_handle.h"

#include <QMainWindow>

const TResponseTable TFrameWindow::Responses = {
    EvSizeEntry<&TFrameWindow::EvSize>(),
};

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd)
    : TWindow(parent, title), ClientWnd(clientWnd) {
    if (ClientWnd)
        ClientWnd->SetParent(this);
}

std::unique_ptr<WindowHandle> TFrameWindow::MakeHandle(QWidget* parentHost) {
    auto* frame = new QMainWindow(parentHost);
    return std::make_unique<WindowHandle>(*this, frame, frame, nullptr);
}

void TFrameWindow::SetupWindow() {
    TWindow::SetupWindow();
    if (ClientWnd && ClientWnd->IsWindow()) {
        auto* frame = static_cast<QMainWindow*>(Handle()->Outer());
        frame->setCentralWidget(ClientWnd->Handle()->Outer());
        ClientWnd->Handle()->Client()->setFocus();
    }
}

const TResponseEntry* TFrameWindow::Find(const TMessage& message) const {
    if (const TResponseEntry* entry = Responses.Find(message))
        return entry;
    return TWindow::Find(message);
}

void TFrameWindow::EvSize(unsigned sizeType, const TSize& clientSize) {
    TWindow::EvSize(sizeType, clientSize);
    const bool minimizedChanged =
        (sizeType == SIZE_MINIMIZED) != (LastSizeType == SIZE_MINIMIZED);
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
