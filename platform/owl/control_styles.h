// Style bits of dialogs and of their controls, with their Win32 values.
#pragma once

#include <cstdint>

namespace owl {

// Dialogs.
constexpr std::uint32_t Ds3dLook = 0x0004;
constexpr std::uint32_t DsSetFont = 0x0040;
constexpr std::uint32_t DsModalFrame = 0x0080;

// Buttons: the kind in the low four bits, then where the text sits.
constexpr std::uint32_t BsPushButton = 0x0000;
constexpr std::uint32_t BsDefPushButton = 0x0001;
constexpr std::uint32_t BsTypeMask = 0x000F;
constexpr std::uint32_t BsCenter = 0x0300;
constexpr std::uint32_t BsBottom = 0x0800;

// Static controls: the kind in the low five bits, then the picture's placement and edge.
constexpr std::uint32_t SsCenter = 0x0001;
constexpr std::uint32_t SsBitmap = 0x000E;
constexpr std::uint32_t SsTypeMask = 0x001F;
constexpr std::uint32_t SsCenterImage = 0x0200;
constexpr std::uint32_t SsRealSizeImage = 0x0800;
constexpr std::uint32_t SsSunken = 0x1000;

// List boxes.
constexpr std::uint32_t LbsNotify = 0x0001;
constexpr std::uint32_t LbsNoIntegralHeight = 0x0100;

}  // namespace owl
