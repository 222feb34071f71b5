// A top-level window with a client window that fills it and follows its size and state.
#pragma once

#include "platform/owl/window.h"

class TFrameWindow : public TWindow {
public:
    // The frame adopts the client: it becomes the frame's child and dies with it.
    TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd);

    TWindow* GetClientWindow() const { return ClientWnd; }

protected:
    void SetupWindow() override;
    const TResponseEntry* Find(const TMessage& message) const override;
    std::unique_ptr<WindowHandle> MakeHandle(QWidget* parentHost) override;

    // A minimized frame has no client area: the client is told when the frame is minimized
    // and again when it comes back, so it can leave and then renew what depends on its size.
    void EvSize(unsigned sizeType, const TSize& clientSize);

private:
    static const TResponseTable Responses;

    TWindow* ClientWnd;
    unsigned LastSizeType = SIZE_RESTORED;
};
