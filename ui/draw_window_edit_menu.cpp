// DrawWindow's command of the Edit menu: Copy, the whole quest list on the clipboard, as the
// UTF-8 export has it.
#include "core/export_text.h"
#include "platform/owl/clipboard.h"
#include "ui/draw_window.h"

using namespace core;

void DrawWindow::CmCopy() {
    TClipboard(*this).SetText(ExportTextUtf8(Document.GetLines()));
}
