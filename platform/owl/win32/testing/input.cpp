// Keys as the keyboard queues them: key messages with Ctrl held in the thread's key state,
// pressed on the window itself, or typed and then handled as the message loop handles them,
// so that the frame's menu keys see them first.
#include "platform/owl/testing/input.h"

#include "platform/owl/backend/toolkit.h"
#include "platform/owl/messages.h"
#include "platform/owl/testing/run_messages.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/win32/port_tooltip.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/window_handle.h"
#include "platform/owl/win32/windows_api.h"
#include "platform/owl/window.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr int kTipWaitMs = 3000;

// The second parameter of a key's press and of its release.
constexpr LPARAM kPressed = 1;
constexpr LPARAM kReleased = static_cast<LPARAM>(0xC0000001u);

struct Key {
    unsigned virtualKey = 0;
    bool ctrl = false;
};

// "F5", "Ctrl+O", "Ctrl++": the plus, minus and digit keys of the main keyboard, the letters,
// and the function keys.
std::optional<Key> KeyOf(std::string_view keys) {
    Key key;
    constexpr std::string_view ctrl = "Ctrl+";
    if (keys.starts_with(ctrl) && keys.size() > ctrl.size()) {
        key.ctrl = true;
        keys.remove_prefix(ctrl.size());
    }
    if (keys.size() >= 2 && keys[0] == 'F' &&
        keys.substr(1).find_first_not_of("0123456789") == std::string_view::npos) {
        const int number = std::stoi(std::string(keys.substr(1)));
        if (number < 1 || number > 24)
            return std::nullopt;
        key.virtualKey = VK_F1 + static_cast<unsigned>(number) - 1;
        return key;
    }
    if (keys.size() != 1)
        return std::nullopt;
    const char c = keys[0];
    if (c == '+')
        key.virtualKey = VK_OEM_PLUS;
    else if (c == '-')
        key.virtualKey = VK_OEM_MINUS;
    else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
        key.virtualKey = static_cast<unsigned>(c);
    else if (c >= 'a' && c <= 'z')
        key.virtualKey = static_cast<unsigned>(c - 'a' + 'A');
    else
        return std::nullopt;
    return key;
}

// Ctrl down in the thread's key state while the keys are handled, as it stands while a person
// holds it; the state before comes back after.
class HeldControl {
public:
    explicit HeldControl(bool held) : Held(held) {
        if (!Held)
            return;
        GetKeyboardState(Before);
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
        SetKeyboardState(state);
    }
    ~HeldControl() {
        if (Held)
            SetKeyboardState(Before);
    }
    HeldControl(const HeldControl&) = delete;
    HeldControl& operator=(const HeldControl&) = delete;

private:
    bool Held;
    BYTE Before[256] = {};
};

}  // namespace

void ActivateWindow(TWindow& window) {
    if (const HWND top = TopLevelOf(window.GetPort()))
        SetActiveWindow(top);
}

void PressKey(TWindow& window, unsigned virtualKey, bool ctrl) {
    const HWND target = HandleOf(window);
    if (!target)
        return;
    const HeldControl held(ctrl);
    SendMessageW(target, WM_KEYDOWN, virtualKey, kPressed);
    SendMessageW(target, WM_KEYUP, virtualKey, kReleased);
}

void TypeKeys(TWindow& window, const char* keys) {
    const HWND target = HandleOf(window);
    const std::optional<Key> key = keys ? KeyOf(keys) : std::nullopt;
    if (!target || !key)
        return;
    const HeldControl held(key->ctrl);
    PostMessageW(target, WM_KEYDOWN, key->virtualKey, kPressed);
    PostMessageW(target, WM_KEYUP, key->virtualKey, kReleased);
    owl::DispatchPendingMessages();
}

void TurnWheel(TWindow& window, int notches, bool ctrl) {
    const TRect client = window.GetClientRect();
    TurnWheelAt(window, {client.Width() / 2, client.Height() / 2}, notches, ctrl);
}

// Sent to the window itself, as the system sends the wheel to the window under the pointer,
// with the pointer's place on the screen.
void TurnWheelAt(TWindow& window, const TPoint& at, int notches, bool ctrl) {
    const HWND target = HandleOf(window);
    if (!target)
        return;
    const HeldControl held(ctrl);
    POINT screen{at.x, at.y};
    ClientToScreen(target, &screen);
    const auto turn = static_cast<WORD>(static_cast<short>(notches * WHEEL_DELTA));
    SendMessageW(target, WM_MOUSEWHEEL, MAKEWPARAM(ctrl ? MK_CONTROL : 0, turn),
                 MAKELPARAM(screen.x, screen.y));
}

namespace {

// Sent to the window itself, as the system sends the pointer's messages to the window under it
// or to the one that holds it.
void SendPointer(TWindow& window, UINT msg, const TPoint& at, WPARAM held) {
    if (const HWND target = HandleOf(window))
        SendMessageW(target, msg, held, MAKELPARAM(at.x, at.y));
}

}  // namespace

void PressPointer(TWindow& window, const TPoint& at) {
    SendPointer(window, WM_LBUTTONDOWN, at, MK_LBUTTON);
}

void MovePointer(TWindow& window, const TPoint& to, bool leftHeld) {
    SendPointer(window, WM_MOUSEMOVE, to, leftHeld ? MK_LBUTTON : 0);
}

void ReleasePointer(TWindow& window, const TPoint& at) {
    SendPointer(window, WM_LBUTTONUP, at, 0);
}

// The pointer put there as the system moves it, so the tooltip's own timer decides.
std::string WindowTooltipAt(TWindow& window, const TPoint& at) {
    const HWND target = HandleOf(window);
    if (!target)
        return {};
    POINT screen{at.x, at.y};
    ClientToScreen(target, &screen);
    SetCursorPos(screen.x, screen.y);
    SendPointer(window, WM_MOUSEMOVE, at, 0);
    const HWND tooltip = TooltipOf(window.GetPort());
    if (!tooltip)
        return {};
    RunMessagesUntil([tooltip] { return IsWindowVisible(tooltip) != FALSE; }, kTipWaitMs);
    if (!IsWindowVisible(tooltip))
        return {};
    wchar_t text[1024];
    const int length = GetWindowTextW(tooltip, text, 1024);
    std::string shown = Cp1252FromWide({text, static_cast<std::size_t>(std::max(length, 0))});
    std::erase(shown, '\r');
    return shown;
}
