// Virtual-key codes with their Win32 values; letters and digits are their upper-case ASCII codes.
#pragma once

namespace owl {

constexpr unsigned VkBack = 0x08;
constexpr unsigned VkTab = 0x09;
constexpr unsigned VkReturn = 0x0D;
constexpr unsigned VkShift = 0x10;
constexpr unsigned VkControl = 0x11;
constexpr unsigned VkMenu = 0x12;
constexpr unsigned VkEscape = 0x1B;
constexpr unsigned VkSpace = 0x20;
constexpr unsigned VkPrior = 0x21;
constexpr unsigned VkNext = 0x22;
constexpr unsigned VkEnd = 0x23;
constexpr unsigned VkHome = 0x24;
constexpr unsigned VkLeft = 0x25;
constexpr unsigned VkUp = 0x26;
constexpr unsigned VkRight = 0x27;
constexpr unsigned VkDown = 0x28;
constexpr unsigned VkInsert = 0x2D;
constexpr unsigned VkDelete = 0x2E;
constexpr unsigned VkF1 = 0x70;        // VK_F1 + n - 1 is key Fn, up to F24
constexpr unsigned VkAdd = 0x6B;       // the number pad's plus
constexpr unsigned VkSubtract = 0x6D;  // the number pad's minus
constexpr unsigned VkOemPlus = 0xBB;   // the main keyboard's key of the plus (and equals)
constexpr unsigned VkOemMinus = 0xBD;  // the main keyboard's key of the minus

}  // namespace owl
