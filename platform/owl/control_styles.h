// Style bits of dialogs and of their controls, with their Win32 values.
#pragma once

#include <cstdint>

// Dialogs.
constexpr std::uint32_t DS_3DLOOK = 0x0004;
constexpr std::uint32_t DS_SETFONT = 0x0040;
constexpr std::uint32_t DS_MODALFRAME = 0x0080;

// Buttons: the kind in the low four bits, then where the text sits.
constexpr std::uint32_t BS_PUSHBUTTON = 0x0000;
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;
constexpr std::uint32_t BS_TYPEMASK = 0x000F;
constexpr std::uint32_t BS_CENTER = 0x0300;
constexpr std::uint32_t BS_BOTTOM = 0x0800;

// Static controls: the kind in the low five bits, then the picture's placement and edge.
constexpr std::uint32_t SS_CENTER = 0x0001;
constexpr std::uint32_t SS_BITMAP = 0x000E;
constexpr std::uint32_t SS_TYPEMASK = 0x001F;
constexpr std::uint32_t SS_CENTERIMAGE = 0x0200;
constexpr std::uint32_t SS_REALSIZEIMAGE = 0x0800;
constexpr std::uint32_t SS_SUNKEN = 0x1000;

// List boxes.
constexpr std::uint32_t LBS_NOTIFY = 0x0001;
constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;
