// DrawWindow, the window itself: made with its fonts and Save As settings, its messages and
// commands bound, its size, keys and scrolling, and the lines measured for the document size.
#include "ui/draw_window.h"

#include "platform/owl/file_dialog_flags.h"
#include "platform/owl/key_state.h"
#include "platform/owl/messages.h"
#include "platform/owl/mul_div.h"
#include "platform/owl/screen_dc.h"
#include "platform/owl/scroller.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/window_styles.h"
#include "res/resource_ids.h"
#include "ui/export_type.h"
#include "ui/order_setting.h"
#include "ui/zoom.h"

#include <algorithm>
#include <limits>

using namespace core;

namespace {

constexpr int kArrowStep = 10;

// New names are accepted, and an existing file is replaced only once the user agrees.
constexpr std::uint32_t kSaveDialogFlags = owl::OfnOverwritePrompt | owl::OfnHideReadOnly;
constexpr const char* kSaveDialogExtension = "txt";
// No limit of the program's own on the chosen path: the system takes what it allows, and a
// path it refuses is reported when the file cannot be made.
constexpr int kAnyPathLength = std::numeric_limits<int>::max();

// 9 points on the screen at the normal zoom, as a character height.
std::unique_ptr<TFont> ViewFont(const char* face, int weight, std::uint8_t pitchAndFamily,
                                bool underline, int zoom) {
    const int height =
        owl::MulDiv(-9 * zoom, TScreenDC().GetDeviceCaps(owl::LogPixelsY), 72 * kNormalZoom);
    return std::make_unique<TFont>(face, height, 0, 0, 0, weight, pitchAndFamily, false, underline,
                                   false, owl::AnsiCharset, owl::OutCharacterPrecis,
                                   owl::ClipDefaultPrecis, owl::ProofQuality);
}

}  // namespace

const TResponseTable<DrawWindow> DrawWindow::Responses = {
    EvSizeEntry<&DrawWindow::EvSize>(),
    EvKeyDownEntry<&DrawWindow::EvKeyDown>(),
    EvMouseWheelEntry<&DrawWindow::EvMouseWheel>(),
    EvLButtonDownEntry<&DrawWindow::EvLButtonDown>(),
    CommandEntry<CM_RELOAD, &DrawWindow::CmReload>(),
    CommandEntry<CM_OPEN, &DrawWindow::CmOpen>(),
    CommandEntry<CM_SAVEAS, &DrawWindow::CmSaveAs>(),
    CommandEntry<CM_SORT, &DrawWindow::CmSort>(),
    CommandEntry<CM_ABOUT, &DrawWindow::CmAbout>(),
    CommandEntry<CM_COPY, &DrawWindow::CmCopy>(),
    CommandEntry<CM_ZOOMIN, &DrawWindow::CmZoomIn>(),
    CommandEntry<CM_ZOOMOUT, &DrawWindow::CmZoomOut>(),
    CommandEntry<CM_ZOOMRESET, &DrawWindow::CmZoomReset>(),
    CommandEntry<CM_GAMEDIR, &DrawWindow::CmGameDirectory>(),
    CommandEntry<CM_ORDERGAME, &DrawWindow::CmOrderAsInTheGame>(),
    CommandEntry<CM_ORDERDUE, &DrawWindow::CmOrderDueDate>(),
    CommandEntry<CM_ORDERNEAR, &DrawWindow::CmOrderNearestFirst>(),
    CommandEnableEntry<CM_ORDERGAME, &DrawWindow::CeOrder>(),
    CommandEnableEntry<CM_ORDERDUE, &DrawWindow::CeOrder>(),
    CommandEnableEntry<CM_ORDERNEAR, &DrawWindow::CeOrder>(),
    CommandEntry<CM_CHANGES, &DrawWindow::CmChanges>(),
    CommandEnableEntry<CM_CHANGES, &DrawWindow::CeSaveGameShown>(),
    CommandEnableEntry<CM_RELOAD, &DrawWindow::CeGameDirectoryOpen>(),
    CommandEnableEntry<CM_OPEN, &DrawWindow::CeGameDirectoryOpen>(),
    CommandEnableEntry<CM_SAVEAS, &DrawWindow::CeGameDirectoryOpen>(),
    CommandEnableEntry<CM_SORT, &DrawWindow::CeGameDirectoryOpen>(),
    CommandEnableEntry<CM_COPY, &DrawWindow::CeGameDirectoryOpen>(),
};

DrawWindow::DrawWindow(TWindow* parent, TTextGadget* statusText, TTextGadget* deadlineText)
    : TWithResponses(parent, nullptr),
      SaveDialogData(std::make_unique<TOpenSaveDialog::TData>(TOpenSaveDialog::TData{
          .Flags = kSaveDialogFlags,
          .Filter = ExportFilter(),
          .FilterIndex = SavedExportFilterIndex(),
          .InitialDir = "",
          .DefExt = kSaveDialogExtension,
          .MaxPath = kAnyPathLength,
          .FileName = "",
          .Error = 0,
      })),
      StatusText(statusText), DeadlineText(deadlineText),
      Zoom(SavedZoom()), Margins{20, 20, 40, 40} {
    MakeFonts();
    Document.SetOrder(SavedOrder());
}

void DrawWindow::MakeFonts() {
    TextFont =
        ViewFont("Times New Roman", owl::FwNormal, owl::FfRoman | owl::VariablePitch, false, Zoom);
    TitleFont = ViewFont("Arial", owl::FwBold, owl::FfSwiss | owl::VariablePitch, true, Zoom);
}

DrawWindow::~DrawWindow() = default;

// The bits only tell the scroller made next which bars to drive; the window exists already.
void DrawWindow::SetupWindow() {
    TWindow::SetupWindow();
    Attr.Style |= owl::WsVScroll | owl::WsHScroll;
    Scroller = std::make_unique<TScroller>(this, 1, 1, 0, 0);
    UpdateScrollRange();
    // The first load runs from the message loop, once the frame is on the screen.
    PostMessage(owl::WmCommand, CM_RELOAD, 0);  // never refused
}

void DrawWindow::MeasureLines() {
    TScreenDC dc;
    dc.SelectObject(*TextFont);
    TTextMetric metrics;
    dc.GetTextMetrics(metrics);
    LineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    WidestLine = 0;
    // A width is summed from the characters' and pairs' widths the font keeps, a few
    // nanoseconds a character: cheaper than finding an equal line measured before.
    for (const std::string& line : Document.GetLines())
        WidestLine = std::max(WidestLine, dc.GetTextExtent(line).cx);
    LineStep = LineHeight;
    dc.RestoreFont();
    dc.SelectObject(*TitleFont);
    dc.GetTextMetrics(metrics);
    TitleHeight = metrics.tmHeight;
    dc.RestoreFont();
}

TSize DrawWindow::DocumentSize() {
    MeasureLines();
    const int lines = static_cast<int>(Document.GetLines().size());
    DocSize = {WidestLine + Margins.left + Margins.right,
               lines * LineStep + Margins.top + Margins.bottom};
    DocSizeValid = true;
    return DocSize;
}

void DrawWindow::UpdateScrollRange() {
    const TSize document = DocSizeValid ? DocSize : DocumentSize();
    const TRect client = GetClientRect();
    // The range is the part that does not fit: a document 1000 high in a client area of 600 gives
    // 400. It comes out negative when the document is the smaller one.
    Scroller->SetRange(document.cx - client.Width(), document.cy - client.Height());
}

void DrawWindow::EvSize(unsigned sizeType, const TSize& clientSize) {
    TWindow::EvSize(sizeType, clientSize);
    if (sizeType != owl::SizeMinimized)
        UpdateScrollRange();
}

void DrawWindow::EvKeyDown(unsigned key, unsigned, unsigned) {
    if (MoveSelection(key))
        return;
    const TSize document = DocSizeValid ? DocSize : DocumentSize();
    const int x = Scroller->XPos();
    const int y = Scroller->YPos();
    const int clientHeight = GetClientRect().Height();
    const auto ctrl = [] { return (owl::GetKeyState(owl::VkControl) & 0x8000) != 0; };
    switch (key) {
    case owl::VkPrior:
        Scroller->ScrollTo(x, y - clientHeight);
        break;
    case owl::VkNext:
        Scroller->ScrollTo(x, y + clientHeight);
        break;
    case owl::VkHome:
        ctrl() ? Scroller->ScrollTo(0, 0) : Scroller->ScrollTo(x, 0);
        break;
    case owl::VkEnd:
        ctrl() ? Scroller->ScrollTo(document.cx, document.cy) : Scroller->ScrollTo(x, document.cy);
        break;
    case owl::VkUp:
        Scroller->ScrollTo(x, y - kArrowStep);
        break;
    case owl::VkDown:
        Scroller->ScrollTo(x, y + kArrowStep);
        break;
    case owl::VkLeft:
        Scroller->ScrollTo(x - kArrowStep, y);
        break;
    case owl::VkRight:
        Scroller->ScrollTo(x + kArrowStep, y);
        break;
    default:
        break;
    }
    DefaultProcessing();
}
