// Menu resources turned into the system's menus and accelerator tables.
#include "platform/owl/win32/frame_menu.h"

#include "platform/owl/backend/frame_port.h"
#include "platform/owl/resource_script.h"
#include "platform/owl/win32/menu_keys.h"
#include "platform/owl/win32/win32_text.h"

#include <vector>

namespace {

// Builds one popup and appends its items' keys to the list shared by the whole bar. The caller
// must attach the returned menu to a bar, which then destroys it along with itself.
HMENU PopupOf(const TPopupResource& popup, std::vector<ACCEL>& keys) {
    const HMENU menu = CreatePopupMenu();
    for (const TMenuItemResource& item : popup.Items) {
        if (item.IsSeparator()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        AppendMenuW(menu, MF_STRING, item.Id, WideFromCp1252(item.Text).c_str());
        for (const ACCEL& key : AcceleratorsOf(item.Text, static_cast<WORD>(item.Id)))
            keys.push_back(key);
    }
    return menu;
}

}  // namespace

FrameMenu::FrameMenu(HWND frame, const TMenuResource& menu) : Frame(frame), Bar(CreateMenu()) {
    std::vector<ACCEL> keys;
    // The popups are built before the accelerator table, because PopupOf fills the keys as it goes
    // and the table is made from all of them at once.
    for (const TPopupResource& popup : menu.Popups)
        AppendMenuW(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(PopupOf(popup, keys)),
                    WideFromCp1252(popup.Text ? popup.Text : "").c_str());
    SetMenu(Frame, Bar);
    DrawMenuBar(Frame);
    // A table can't be made from zero entries, so a menu without keys sets null.
    SetFrameAccelerators(
        Frame, keys.empty() ? nullptr
                            : CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size())));
}

FrameMenu::~FrameMenu() {
    SetFrameAccelerators(Frame, nullptr);
    // The bar is taken off only if it is still the frame's current one, so a menu set since then
    // stays. It must come off before DestroyMenu, which also destroys the popups under it.
    if (IsWindow(Frame) && GetMenu(Frame) == Bar) {
        SetMenu(Frame, nullptr);
        DrawMenuBar(Frame);
    }
    if (IsMenu(Bar))  // a frame the system destroyed took its menu along
        DestroyMenu(Bar);
}

std::string FrameMenu::ItemText(unsigned id) const {
    // Room for 255 characters and the terminating null; a longer item text is cut there.
    wchar_t text[256];
    const int length = GetMenuStringW(Bar, id, text, 256, MF_BYCOMMAND);
    return length > 0 ? Cp1252FromWide({text, static_cast<std::size_t>(length)}) : std::string();
}

void EnableItems(HMENU popup, owl::FrameEvents& frame) {
    // A failed count is -1, and the loop then does nothing.
    const int count = GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        const UINT id = GetMenuItemID(popup, i);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;  // a separator or a popup
        // Items are addressed by position, so two items with the same id in one popup are each
        // updated.
        EnableMenuItem(popup, static_cast<UINT>(i),
                       MF_BYPOSITION | (frame.IsCommandEnabled(id) ? MF_ENABLED : MF_GRAYED));
        CheckMenuItem(popup, static_cast<UINT>(i),
                      MF_BYPOSITION | (frame.IsCommandChecked(id) ? MF_CHECKED : MF_UNCHECKED));
    }
}
