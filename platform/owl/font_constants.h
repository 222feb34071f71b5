// Logical-font parameter values (weights, pitch and family, character sets, precisions,
// qualities), with their Win32 values.
#pragma once

#include <cstdint>

namespace owl {

constexpr int FwDontCare = 0;
constexpr int FwThin = 100;
constexpr int FwLight = 300;
constexpr int FwNormal = 400;
constexpr int FwMedium = 500;
constexpr int FwSemiBold = 600;
constexpr int FwBold = 700;
constexpr int FwHeavy = 900;

// Pitch in the low two bits, family in bits 4 to 7.
constexpr std::uint8_t DefaultPitch = 0;
constexpr std::uint8_t FixedPitch = 1;
constexpr std::uint8_t VariablePitch = 2;
constexpr std::uint8_t FfDontCare = 0x00;
constexpr std::uint8_t FfRoman = 0x10;
constexpr std::uint8_t FfSwiss = 0x20;
constexpr std::uint8_t FfModern = 0x30;
constexpr std::uint8_t FfScript = 0x40;
constexpr std::uint8_t FfDecorative = 0x50;

constexpr std::uint8_t AnsiCharset = 0;
constexpr std::uint8_t DefaultCharset = 1;

constexpr std::uint8_t OutDefaultPrecis = 0;
constexpr std::uint8_t OutStringPrecis = 1;
constexpr std::uint8_t OutCharacterPrecis = 2;
constexpr std::uint8_t OutTtPrecis = 4;

constexpr std::uint8_t ClipDefaultPrecis = 0;

constexpr std::uint8_t DefaultQuality = 0;
constexpr std::uint8_t DraftQuality = 1;
constexpr std::uint8_t ProofQuality = 2;
constexpr std::uint8_t NonAntialiasedQuality = 3;
constexpr std::uint8_t AntialiasedQuality = 4;

}  // namespace owl
