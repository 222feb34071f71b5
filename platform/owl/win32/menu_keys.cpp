// Key names of item texts parsed into accelerators, and the frames' tables.
#include "platform/owl/win32/menu_keys.h"

#include "platform/owl/messages.h"
#include "platform/owl/virtual_keys.h"

#include <charconv>
#include <map>
#include <string>

namespace {

// The one list both functions below work on, built at the first call. It holds each top-level
// frame's table, and SetFrameAccelerators destroys a table when it drops its entry.
std::map<HWND, HACCEL>& FrameTables() {
    static std::map<HWND, HACCEL> tables;
    return tables;
}

// The virtual keys of a key name: a letter, a digit (and the keypad's), F1 to F24, or a few
// signs; empty for any other.
std::vector<WORD> KeysOf(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        // The virtual key codes of A to Z and 0 to 9 equal their character codes, so no table is
        // needed.
        if (c >= 'A' && c <= 'Z')
            return {static_cast<WORD>(c)};
        if (c >= '0' && c <= '9')
            return {static_cast<WORD>(c), static_cast<WORD>(VK_NUMPAD0 + (c - '0'))};
        if (c == '+')
            return {VK_OEM_PLUS, VK_ADD};
        if (c == '-')
            return {VK_OEM_MINUS, VK_SUBTRACT};
        return {};
    }
    unsigned number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // "F12" reads 12 and gives VK_F1 + 11; "F0", "F25" and "F5x" name no key.
    if (name[0] == 'F' && error == std::errc() && end == name.data() + name.size() && number >= 1 &&
        number <= 24)
        return {static_cast<WORD>(VK_F1 + number - 1)};
    return {};
}

}  // namespace

std::vector<ACCEL> AcceleratorsOf(std::string_view itemText, WORD command) {
    const std::size_t tab = itemText.find('\t');
    if (tab == std::string_view::npos)
        return {};
    std::string_view keys = itemText.substr(tab + 1);
    BYTE modifiers = FVIRTKEY;
    for (;;) {
        // The size checks leave at least one character for the key: "Ctrl++" loses "Ctrl+" and
        // keeps "+". Prefixes may come in any order.
        if (keys.starts_with("Ctrl+") && keys.size() > 5) {
            modifiers |= FCONTROL;
            keys.remove_prefix(5);
        } else if (keys.starts_with("Shift+") && keys.size() > 6) {
            modifiers |= FSHIFT;
            keys.remove_prefix(6);
        } else if (keys.starts_with("Alt+") && keys.size() > 4) {
            modifiers |= FALT;
            keys.remove_prefix(4);
        } else {
            break;
        }
    }
    std::vector<ACCEL> accelerators;
    for (const WORD key : KeysOf(keys)) {
        accelerators.push_back({modifiers, key, command});
        // A plus is typed with Shift on many keyboards; the key counts with it too.
        if (key == VK_OEM_PLUS && !(modifiers & FSHIFT))
            accelerators.push_back({static_cast<BYTE>(modifiers | FSHIFT), key, command});
    }
    return accelerators;
}

void SetFrameAccelerators(HWND frame, HACCEL table) {
    auto& tables = FrameTables();
    // The frame's old table is destroyed here, so callers must not use its handle afterwards.
    if (const auto found = tables.find(frame); found != tables.end()) {
        DestroyAcceleratorTable(found->second);
        tables.erase(found);
    }
    if (table)
        tables[frame] = table;
}

bool TranslateFrameAccelerator(MSG& message) {
    // Keys pressed with Alt held arrive as WM_SYSKEYDOWN, so Alt shortcuts need it.
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    if (!message.hwnd)
        return false;
    // GA_ROOT climbs parents but not owners: a key in a child window finds the frame's table,
    // while one in an owned dialog stops at the dialog.
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    const auto& tables = FrameTables();
    const auto found = tables.find(root);
    return found != tables.end() && TranslateAcceleratorW(root, found->second, &message) != 0;
}
