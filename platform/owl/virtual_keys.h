// Virtual-key codes with their Win32 values; letters and digits are their upper-case ASCII codes.
#pragma once

constexpr unsigned VK_BACK = 0x08;
constexpr unsigned VK_TAB = 0x09;
constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_SHIFT = 0x10;
constexpr unsigned VK_CONTROL = 0x11;
constexpr unsigned VK_MENU = 0x12;
constexpr unsigned VK_ESCAPE = 0x1B;
constexpr unsigned VK_SPACE = 0x20;
constexpr unsigned VK_PRIOR = 0x21;
constexpr unsigned VK_NEXT = 0x22;
constexpr unsigned VK_END = 0x23;
constexpr unsigned VK_HOME = 0x24;
constexpr unsigned VK_LEFT = 0x25;
constexpr unsigned VK_UP = 0x26;
constexpr unsigned VK_RIGHT = 0x27;
constexpr unsigned VK_DOWN = 0x28;
constexpr unsigned VK_INSERT = 0x2D;
constexpr unsigned VK_DELETE = 0x2E;
constexpr unsigned VK_F1 = 0x70;         // VK_F1 + n - 1 is key Fn, up to F24
constexpr unsigned VK_ADD = 0x6B;        // the number pad's plus
constexpr unsigned VK_SUBTRACT = 0x6D;   // the number pad's minus
constexpr unsigned VK_OEM_PLUS = 0xBB;   // the main keyboard's key of the plus (and equals)
constexpr unsigned VK_OEM_MINUS = 0xBD;  // the main keyboard's key of the minus
