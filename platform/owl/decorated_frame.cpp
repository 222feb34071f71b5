// TDecoratedFrame: its decorations handed to the frame's port, and menu-selection tracking.
#include "platform/owl/decorated_frame.h"

#include "platform/owl/application.h"
#include "platform/owl/backend/frame_port.h"
#include "platform/owl/module.h"
#include "platform/owl/status_bar.h"

const TResponseTable<TDecoratedFrame> TDecoratedFrame::Responses = {
    EvMenuSelectEntry<&TDecoratedFrame::EvMenuSelect>(),
};

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                                 bool trackMenuSelection)
    : TWithResponses(parent, title, clientWnd), TrackMenuSelection(trackMenuSelection) {}

void TDecoratedFrame::Insert(TWindow& decoration, TLocation location) {
    if (decoration.GetParent() != this)
        decoration.SetParent(this);
    Decorations.emplace_back(&decoration, location);
    if (IsWindow() && decoration.Create())
        GetFramePort()->AddDecoration(*decoration.GetPort(), location);
}

// The frame's own setup has made every child, the decorations among them.
void TDecoratedFrame::SetupWindow() {
    TFrameWindow::SetupWindow();
    for (const auto& [decoration, location] : Decorations) {
        if (decoration->IsWindow())
            GetFramePort()->AddDecoration(*decoration->GetPort(), location);
    }
}

TStatusBar* TDecoratedFrame::GetStatusBar() const {
    for (const auto& [decoration, location] : Decorations) {
        if (auto* bar = dynamic_cast<TStatusBar*>(decoration))
            return bar;
    }
    return nullptr;
}

std::string TDecoratedFrame::GetHintText(unsigned id) const {
    const TApplication* application = GetApplication();
    const TModule* module = application ? application->GetModule() : nullptr;
    if (!module)
        return {};
    const std::string text = module->LoadString(id);
    return text.substr(0, text.find('\n'));
}

// A popup title, a separator or a command without a string blanks the bar; the closing of
// the menu, or a bar's end of a hint, gives the gadgets back.
void TDecoratedFrame::EvMenuSelect(unsigned menuItemId, unsigned flags, TParam2 menu) {
    TStatusBar* bar = GetStatusBar();
    if (!TrackMenuSelection || !bar) {
        DefaultProcessing();
        return;
    }
    if (flags == owl::kMenuClosed && menu == 0)
        bar->SetHintText(nullptr);
    else if (flags & (owl::MfPopup | owl::MfSeparator))
        bar->SetHintText("");
    else
        bar->SetHintText(GetHintText(menuItemId).c_str());
}
