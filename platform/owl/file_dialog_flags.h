// Flags and error codes of the file dialogs' data, with their Win32 values.
#pragma once

#include <cstdint>

constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x00000002;
constexpr std::uint32_t OFN_HIDEREADONLY = 0x00000004;
constexpr std::uint32_t OFN_NOCHANGEDIR = 0x00000008;
constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x00000800;
constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x00001000;

// A chosen path longer than the data's MaxPath allows.
constexpr std::uint32_t FNERR_BUFFERTOOSMALL = 0x3003;
