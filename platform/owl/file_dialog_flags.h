// Flags and error codes of the file dialogs' data, with their Win32 values.
#pragma once

#include <cstdint>

namespace owl {

constexpr std::uint32_t OfnOverwritePrompt = 0x00000002;
constexpr std::uint32_t OfnHideReadOnly = 0x00000004;
constexpr std::uint32_t OfnNoChangeDir = 0x00000008;
constexpr std::uint32_t OfnPathMustExist = 0x00000800;
constexpr std::uint32_t OfnFileMustExist = 0x00001000;

// A chosen path longer than the data's MaxPath allows.
constexpr std::uint32_t FnerrBufferTooSmall = 0x3003;

}  // namespace owl
