// TTF_SUBCLASS lets the tooltip see the pointer over its owner; the rectangle moves with the
// part under the pointer.
#include "platform/owl/win32/pointer_tip.h"

#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/win32_window.h"
#include "platform/owl/window_styles.h"

namespace {

// Keeps one tooltip tool over the part of a window that has a tip, and supplies its text only when
// the tooltip asks. Cover and Follow both move the tool through SetPart, but only Cover hides a
// tip already showing. Without a tooltip window neither does anything, and Answer returns false.
constexpr UINT_PTR kTool = 1;
constexpr int kWidestTip = 600;  // pixels; wider text breaks, and a line feed always does

}  // namespace

PointerTip::PointerTip(HWND owner) : Owner(owner) {
    Tooltip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, ProgramInstance(), nullptr);
    if (!Tooltip)
        return;
    SendMessageW(Tooltip, TTM_SETMAXTIPWIDTH, 0, kWidestTip);
    TTTOOLINFOW tool = ToolInfo();
    // Area is still empty here, so no tip shows until a part is set.
    SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

PointerTip::~PointerTip() {
    if (Tooltip)
        DestroyWindow(Tooltip);
}

TTTOOLINFOW PointerTip::ToolInfo() const {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = Owner;
    // The owner and this id together name the tool, so adding it and moving it must use the same
    // pair.
    tool.uId = kTool;
    tool.rect = Area;
    // Makes the tooltip request its text with TTN_GETDISPINFOW, which Answer handles.
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    return tool;
}

void PointerTip::Cover(const std::optional<TRect>& part) {
    // An unchanged part returns early, so repeated calls leave the visible tip alone.
    if (part == Part || !Tooltip)
        return;
    SendMessageW(Tooltip, TTM_POP, 0, 0);
    SetPart(part);
}

void PointerTip::Follow(const TRect& part) {
    if (part != Part && Tooltip)
        SetPart(part);
}

void PointerTip::SetPart(const std::optional<TRect>& part) {
    Part = part;
    const TRect bounds = part.value_or(TRect{});
    Area = {bounds.left, bounds.top, bounds.right, bounds.bottom};
    TTTOOLINFOW tool = ToolInfo();
    SendMessageW(Tooltip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

bool PointerTip::Answer(const NMHDR& header, const std::function<std::string()>& text,
                        LRESULT& result) {
    if (!Tooltip || header.hwndFrom != Tooltip || header.code != TTN_GETDISPINFOW)
        return false;
    auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
    std::string lines;
    // Each line feed gains a carriage return: "A\nB" becomes "A\r\nB".
    for (const char c : text()) {
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    // The text is kept in a member because the tooltip reads the pointer after this method
    // returns.
    Text = WideFromCp1252(lines);
    info.lpszText = Text.data();
    info.hinst = nullptr;
    result = 0;
    return true;
}
