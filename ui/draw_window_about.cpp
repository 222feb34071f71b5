// DrawWindow::CmAbout: the About box, dialog 211, which needs no class of its own.
#include "platform/owl/dialog.h"
#include "ui/draw_window.h"

namespace {
constexpr unsigned kAboutDialog = 211;
}  // namespace

void DrawWindow::CmAbout() {
    auto about = std::make_unique<TDialog>(this, kAboutDialog);
    about->Execute();
}
