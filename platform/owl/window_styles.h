// Window style bits and show commands, with their Win32 values.
#pragma once

#include <cstdint>

namespace owl {

// Gives the framework its own typed constants for window styles, which combine with bitwise OR,
// and for show commands, which are plain numbers used one at a time.
constexpr std::uint32_t WsOverlapped = 0x00000000;
constexpr std::uint32_t WsTabStop = 0x00010000;
constexpr std::uint32_t WsGroup = 0x00020000;
constexpr std::uint32_t WsHScroll = 0x00100000;
constexpr std::uint32_t WsVScroll = 0x00200000;
constexpr std::uint32_t WsSysMenu = 0x00080000;
constexpr std::uint32_t WsBorder = 0x00800000;
// Two bits, one of them WsBorder: a nonzero AND with this also matches a window that has only a
// border.
constexpr std::uint32_t WsCaption = 0x00C00000;
constexpr std::uint32_t WsVisible = 0x10000000;
constexpr std::uint32_t WsChild = 0x40000000;
constexpr std::uint32_t WsPopup = 0x80000000;

// Arguments of ShowWindow.
constexpr int SwHide = 0;
constexpr int SwShowNormal = 1;
constexpr int SwShowMinimized = 2;
constexpr int SwShowMaximized = 3;
constexpr int SwShow = 5;
constexpr int SwMinimize = 6;
constexpr int SwRestore = 9;

}  // namespace owl
