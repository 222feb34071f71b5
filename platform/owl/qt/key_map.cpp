// Letters and digits have the same codes on both sides; the other keys go through a table.
#include "platform/owl/qt/key_map.h"

#include "platform/owl/virtual_keys.h"

#include <Qt>

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<int, unsigned>, 23> kKeys = {{
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},     {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},       {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},   {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},      {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},  {Qt::Key_Backtab, VK_TAB},     {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Equal, VK_OEM_PLUS}, {Qt::Key_Minus, VK_OEM_MINUS},
}};

constexpr int kFunctionKeys = 24;

bool IsLetterOrDigit(int code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

}  // namespace

unsigned VirtualKeyOf(int qtKey) {
    if (IsLetterOrDigit(qtKey))
        return static_cast<unsigned>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return VK_F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
    for (const auto& [qt, virtualKey] : kKeys) {
        if (qt == qtKey)
            return virtualKey;
    }
    return 0;
}

int QtKeyOf(unsigned virtualKey) {
    if (IsLetterOrDigit(static_cast<int>(virtualKey)))
        return static_cast<int>(virtualKey);
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + kFunctionKeys)
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    for (const auto& [qt, code] : kKeys) {
        if (code == virtualKey)
            return qt;
    }
    return Qt::Key_unknown;
}
