// DrawWindow's command of the Help menu: About, dialog 211, which needs no class of its own.
#include "platform/owl/dialog.h"
#include "res/resource_ids.h"
#include "ui/draw_window.h"

void DrawWindow::CmAbout() {
    auto about = std::make_unique<TDialog>(this, IDD_ABOUT);
    about->Execute();
}
