// Message-box types and the button codes a box returns, with their Win32 values.
#pragma once

namespace owl {

// Buttons: the low four bits of the type.
constexpr unsigned MbOk = 0x00;
constexpr unsigned MbOkCancel = 0x01;
constexpr unsigned MbAbortRetryIgnore = 0x02;
constexpr unsigned MbYesNoCancel = 0x03;
constexpr unsigned MbYesNo = 0x04;
constexpr unsigned MbRetryCancel = 0x05;
constexpr unsigned MbTypeMask = 0x0F;

// Icons: the next four bits.
constexpr unsigned MbIconHand = 0x10;
constexpr unsigned MbIconQuestion = 0x20;
constexpr unsigned MbIconExclamation = 0x30;
constexpr unsigned MbIconWarning = MbIconExclamation;
constexpr unsigned MbIconAsterisk = 0x40;
constexpr unsigned MbIconInformation = MbIconAsterisk;
constexpr unsigned MbIconMask = 0xF0;

constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdAbort = 3;
constexpr int IdRetry = 4;
constexpr int IdIgnore = 5;
constexpr int IdYes = 6;
constexpr int IdNo = 7;

}  // namespace owl
