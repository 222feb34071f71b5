// Letters and digits have the same codes on both sides; the other keys go through a table.
#include "platform/owl/qt/key_map.h"

#include "platform/owl/virtual_keys.h"

#include <Qt>

#include <array>
#include <utility>

namespace {

// Translates key codes both ways in the same three steps: letters and digits pass through
// unchanged, function keys move by their distance from F1, and the rest are searched for in this
// table. The way back takes the first row that matches, so the order of the rows counts:
// owl::VkReturn gives Key_Return and not Key_Enter, owl::VkTab gives Key_Tab, and owl::VkOemPlus
// gives Key_Plus.
constexpr std::array<std::pair<int, unsigned>, 23> kKeys = {{
    {Qt::Key_Backspace, owl::VkBack}, {Qt::Key_Tab, owl::VkTab},
    {Qt::Key_Return, owl::VkReturn},  {Qt::Key_Enter, owl::VkReturn},
    {Qt::Key_Shift, owl::VkShift},    {Qt::Key_Control, owl::VkControl},
    {Qt::Key_Alt, owl::VkMenu},       {Qt::Key_Escape, owl::VkEscape},
    {Qt::Key_Space, owl::VkSpace},    {Qt::Key_PageUp, owl::VkPrior},
    {Qt::Key_PageDown, owl::VkNext},  {Qt::Key_End, owl::VkEnd},
    {Qt::Key_Home, owl::VkHome},      {Qt::Key_Left, owl::VkLeft},
    {Qt::Key_Up, owl::VkUp},          {Qt::Key_Right, owl::VkRight},
    {Qt::Key_Down, owl::VkDown},      {Qt::Key_Insert, owl::VkInsert},
    {Qt::Key_Delete, owl::VkDelete},  {Qt::Key_Backtab, owl::VkTab},
    {Qt::Key_Plus, owl::VkOemPlus},   {Qt::Key_Equal, owl::VkOemPlus},
    {Qt::Key_Minus, owl::VkOemMinus},
}};

constexpr int kFunctionKeys = 24;

// Capitals only: a lower-case code is refused here and goes on to the later steps.
bool IsLetterOrDigit(int code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

}  // namespace

unsigned VirtualKeyOf(int qtKey) {
    if (IsLetterOrDigit(qtKey))
        return static_cast<unsigned>(qtKey);
    // F3 is Key_F1 + 2 and so becomes owl::VkF1 + 2; the upper bound is exclusive.
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return owl::VkF1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
    for (const auto& [qt, virtualKey] : kKeys) {
        if (qt == qtKey)
            return virtualKey;
    }
    return 0;
}

int QtKeyOf(unsigned virtualKey) {
    if (IsLetterOrDigit(static_cast<int>(virtualKey)))
        return static_cast<int>(virtualKey);
    if (virtualKey >= owl::VkF1 && virtualKey < owl::VkF1 + kFunctionKeys)
        return Qt::Key_F1 + static_cast<int>(virtualKey - owl::VkF1);
    for (const auto& [qt, code] : kKeys) {
        if (code == virtualKey)
            return qt;
    }
    return Qt::Key_unknown;
}
