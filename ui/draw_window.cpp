// DrawWindow: loading, measuring, drawing and scrolling the quest list.
#include "ui/draw_window.h"

#include "core/last_error.h"
#include "core/quest_reader.h"
#include "core/save_directory.h"
#include "platform/crt/current_dir.h"
#include "platform/owl/color.h"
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
#include "ui/file_error.h"
#include "ui/zoom.h"

#include <algorithm>
#include <limits>

using namespace core;

namespace {

constexpr const char* kNoQuests = "No quests so far...";
constexpr const char* kNoGameDirectory[] = {
    "No Darklands game directory was found.",
    "Choose the folder that holds darkland.lst and SAVES",
    "with Game Directory... in the File menu.",
};
constexpr const char* kCaptionPrefix = "Zarvik - ";
constexpr std::size_t kTitlePrefixLength = 11;  // "Quests for "
constexpr int kTitleIndent = 30;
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

std::string QuestCountText(int quests) {
    return "Total: " + std::to_string(quests) + " Quests";
}

std::string DeadlineCountText(const std::vector<QuestDeadline>& quests) {
    int overdue = 0;
    int dueSoon = 0;
    for (const QuestDeadline& quest : quests) {
        const Deadline deadline = DeadlineOf(quest.daysLeft);
        overdue += deadline == Deadline::Overdue ? 1 : 0;
        dueSoon += deadline == Deadline::DueSoon ? 1 : 0;
    }
    return "Overdue: " + std::to_string(overdue) + ", due soon: " + std::to_string(dueSoon);
}

// A caption is one line: a tab in a save name would show as the system draws it, if at all.
std::string CaptionOf(const std::string& title) {
    std::string caption = kCaptionPrefix + title.substr(std::min(kTitlePrefixLength, title.size()));
    std::replace(caption.begin(), caption.end(), '\t', ' ');
    return caption;
}

void SetGadgetText(TTextGadget* gadget, const char* text) {
    if (gadget)
        gadget->SetText(text);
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
    CommandEnableEntry<CM_RELOAD, &DrawWindow::CeGameDirectoryOpen>(),
    CommandEnableEntry<CM_OPEN, &DrawWindow::CeGameDirectoryOpen>(),
    CommandEnableEntry<CM_SAVEAS, &DrawWindow::CeGameDirectoryOpen>(),
    CommandEnableEntry<CM_SORT, &DrawWindow::CeGameDirectoryOpen>(),
    CommandEnableEntry<CM_COPY, &DrawWindow::CeGameDirectoryOpen>(),
};

DrawWindow::DrawWindow(TWindow* parent, TTextGadget* statusText, TTextGadget* deadlineText)
    : TWithResponses(parent, nullptr), QuestList(std::make_unique<core::QuestList>()),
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
      StatusText(statusText), DeadlineText(deadlineText), DocSizeValid(false),
      Zoom(SavedZoom()), Margins{20, 20, 40, 40},
      StartDirectory(crt::CurrentDirectory().value_or("")) {
    MakeFonts();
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
    for (const std::string& line : *QuestList)
        WidestLine = std::max(WidestLine, dc.GetTextExtent(line).cx);
    LineStep = LineHeight;
    dc.RestoreFont();
}

TSize DrawWindow::DocumentSize() {
    MeasureLines();
    const int lines = static_cast<int>(QuestList->size());
    DocSize = {WidestLine + Margins.left + Margins.right,
               lines * LineStep + Margins.top + Margins.bottom};
    DocSizeValid = true;
    return DocSize;
}

void DrawWindow::UpdateScrollRange() {
    const TSize document = DocSizeValid ? DocSize : DocumentSize();
    const TRect client = GetClientRect();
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

// Every line is drawn on every paint; the rectangle to paint is not looked at.
// In the system's text colour on its window colour, so a dark desktop theme gives a dark view.
void DrawWindow::Paint(TDC& dc, bool, TRect& rect) {
    dc.SetTextColor(owl::GetSysColor(owl::ColorWindowText));
    if (QuestList->empty()) {
        if (WithoutGameDirectory)
            PaintWithoutGameDirectory(dc);
        return;
    }
    int y = Margins.top;
    dc.SelectObject(*TitleFont);
    dc.TextOut(Margins.left + kTitleIndent, y, QuestList->front());
    y += 2 * LineHeight;
    dc.RestoreFont();

    dc.SelectObject(*TextFont);
    if (QuestList->size() == 1) {
        dc.TextOut(Margins.left, y, kNoQuests);
    } else {
        const int left = Margins.left;
        const int step = LineStep;
        // Most lines of a long list lie outside the painted part and cost TextOut a comparison;
        // unrolled, the loop's own steps cost less than that.
        const auto end = QuestList->cend();
#pragma GCC unroll 8
        for (auto line = QuestList->cbegin() + 1; line != end; ++line) {
            dc.TextOut(left, y, *line);
            y += step;
        }
    }
    PaintSelectedQuest(dc);
    dc.RestoreFont();
    PaintDeadlineMarks(dc, rect);
}

void DrawWindow::PaintWithoutGameDirectory(TDC& dc) {
    dc.SelectObject(*TextFont);
    int y = Margins.top;
    for (const char* line : kNoGameDirectory) {
        dc.TextOut(Margins.left, y, line);
        y += LineHeight;
    }
    dc.RestoreFont();
}

void DrawWindow::LoadSaveGame(const SaveSuffix& suffix) {
    if (!ShowSaveGame(suffix))
        ShowFileError(*this, LastError());
}

// False with the reason in LastError; nothing has changed then.
bool DrawWindow::ShowSaveGame(const SaveSuffix& suffix) {
    const std::string path = SaveGamePath(suffix);
    if (!OpenSaveGame(path, suffix))
        return false;
    QuestList->clear();
    DueQuests.clear();
    ShownSuffix = suffix;
    Invalidate(true);
    SetGadgetText(StatusText, nullptr);
    SetGadgetText(DeadlineText, nullptr);
    const std::string& title = TitleLine();
    if (GetParent())
        GetParent()->SetCaption(CaptionOf(title));
    QuestList->push_back(title);
    const int quests = AppendQuestLines(*QuestList);
    DueQuests = QuestDeadlines(OpenedSaveGame());
    SetGadgetText(StatusText, QuestCountText(quests).c_str());
    SetGadgetText(DeadlineText, DeadlineCountText(DueQuests).c_str());
    DocSizeValid = false;
    UpdateScrollRange();
    NoteQuestLines();
    SelectedQuest.reset();
    if (SaveGameShown)
        SaveGameShown();
    return true;
}

// Without a game directory these would only report missing files, list nothing, or write an
// empty list.
void DrawWindow::CeGameDirectoryOpen(TCommandEnabler& enabler) {
    enabler.Enable(!WithoutGameDirectory);
}

void DrawWindow::CmReload() {
    ShowGameDirectory();
    SaveSuffix suffix;
    if (FindNewestSave(suffix))
        LoadSaveGame(suffix);
    else if (!WithoutGameDirectory)
        ShowFileError(*this, LastError());
    FollowNewestSave();
}
