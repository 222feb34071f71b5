// The dialog's window from its template in memory, its procedure and its modal run.
#include "platform/owl/win32/dialog_window.h"

#include "platform/owl/list_box.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/messages.h"
#include "platform/owl/resource_script.h"
#include "platform/owl/win32/dialog_template.h"
#include "platform/owl/win32/windows_api.h"
#include "platform/owl/window_styles.h"

#include <algorithm>

namespace {

// Posted to the dialog once its modal run has begun; a number no program message has.
UINT ShownMessage() {
    static const UINT message = RegisterWindowMessageW(L"ZarvikDialogShown");
    return message;
}

// What a program's window hears of its controls: pressed buttons and the commands of the
// dialog keys (notify code 0), and double clicks on lines; the rest is the controls' own talk.
bool IsForTheProgram(WPARAM param1, LPARAM control) {
    const unsigned code = HIWORD(param1);
    return code == 0 || (code == LBN_DBLCLK && IsListBoxControl(reinterpret_cast<HWND>(control)));
}

INT_PTR CALLBACK DialogProcedure(HWND window, UINT msg, WPARAM param1, LPARAM param2) {
    if (msg == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<DialogWindow*>(param2);
        SetWindowLongPtrW(window, DWLP_USER, param2);
        dialog->Attach(window);
        return TRUE;  // the focus goes to the first tab stop
    }
    auto* dialog = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!dialog)
        return FALSE;
    if (msg == WM_NCDESTROY) {
        dialog->Detach();
        return FALSE;
    }
    return dialog->Receive(msg, param1, param2) ? TRUE : FALSE;
}

}  // namespace

bool IsListBoxControl(HWND control) {
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    return lstrcmpiW(name, L"ListBox") == 0;
}

DialogWindow::DialogWindow(owl::WindowEvents& events, const TDialogTemplate& dialogTemplate,
                           HWND owner)
    : Events(events) {
    const std::vector<std::uint32_t> words = InMemoryTemplate(dialogTemplate);
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                               reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), owner,
                               DialogProcedure, reinterpret_cast<LPARAM>(this));
}

DialogWindow::~DialogWindow() {
    EnableOwner();
    if (Window)
        DestroyWindow(Window);
}

void DialogWindow::Attach(HWND window) {
    Window = window;
    *Living = true;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        ControlWindows.push_back(child);
}

void DialogWindow::Detach() {
    SetWindowLongPtrW(Window, DWLP_USER, 0);
    *Living = false;
    Window = nullptr;
    ControlWindows.clear();
    Running = false;
}

TSize DialogWindow::BaseUnits() const {
    RECT units{0, 0, 4, 8};
    if (Window)
        MapDialogRect(Window, &units);
    return {units.right, units.bottom};
}

HWND DialogWindow::Control(int id) const {
    const auto found = std::ranges::find_if(
        ControlWindows, [id](HWND control) { return GetDlgCtrlID(control) == (id & 0xFFFF); });
    return found == ControlWindows.end() ? nullptr : *found;
}

// The loop of a modal run, as the dialog manager's own: the dialog keys first, and a quit
// message ends the run and goes on to the loop outside.
int DialogWindow::RunModal(const std::function<void()>& whenShown) {
    if (!Window)
        return IDCANCEL;
    const HWND owner = GetWindow(Window, GW_OWNER);
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        DisabledOwner = owner;
    }
    Result = IDCANCEL;
    Running = true;
    ShowWindow(Window, SW_SHOWNORMAL);
    WhenShown = whenShown;
    if (WhenShown)
        PostMessageW(Window, ShownMessage(), 0, 0);
    MSG msg;
    while (Running) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!Window || !IsDialogMessageW(Window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    Running = false;
    EnableOwner();
    if (Window)
        ShowWindow(Window, SW_HIDE);
    return Result == IDOK ? IDOK : IDCANCEL;
}

void DialogWindow::End(int code) {
    Result = code;
    Running = false;
    // The owner is enabled before the dialog goes, so that it becomes the active window again.
    EnableOwner();
    if (Window)
        ShowWindow(Window, SW_HIDE);
}

void DialogWindow::EnableOwner() {
    if (DisabledOwner)
        EnableWindow(DisabledOwner, TRUE);
    DisabledOwner = nullptr;
}

bool DialogWindow::Receive(unsigned msg, TParam1 param1, TParam2 param2) {
    if (msg == ShownMessage()) {
        const std::function<void()> shown = std::move(WhenShown);
        WhenShown = nullptr;
        if (shown)
            shown();
        return true;
    }
    // WM_USER up to WM_APP is the dialog manager's own (DM_GETDEFID, ...).
    const bool programs = (msg == WM_COMMAND && IsForTheProgram(param1, param2)) ||
                          msg == WM_CLOSE || (msg >= WM_APP && msg < 0xC000);
    if (!programs)
        return false;
    return !Events.OnMessage({msg, param1, param2});
}
