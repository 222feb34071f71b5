// Caret notation for the control characters of cp1252 lines and of UTF-8 messages.
#include "cli/visible_controls.h"

#include "core/cp1252.h"

using namespace core;

namespace {

// Replaces control characters with printable carets, either for a single cp1252 byte or throughout
// a UTF-8 message, where a C1 control is a pair of bytes; both ways share AppendCaret.
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kUtf8C1Lead = 0xC2;  // U+0080..U+009F are C2 80..C2 9F

bool IsC0OrDelete(unsigned char byte) {
    return byte < 0x20 || byte == kDelete;
}

bool IsUnassignedInCp1252(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

void AppendCaret(std::string& shown, unsigned char control) {
    if (control >= 0x80)
        shown += "M-";
    shown += '^';
    // ESC, 0x1B, gives 27 + 64, which is '['; 0x81 gives M-^A. DEL is apart because its low five
    // bits would show it as ^_.
    shown += control == kDelete ? '?' : static_cast<char>((control & 0x1F) + '@');
}

bool IsCp1252Control(unsigned char byte) {
    return IsC0OrDelete(byte) || IsUnassignedInCp1252(byte);
}

std::string Caret(unsigned char control) {
    std::string shown;
    AppendCaret(shown, control);
    return shown;
}

}  // namespace

std::string VisibleCp1252Character(unsigned char byte) {
    return IsCp1252Control(byte) ? Caret(byte) : Utf8OfCp1252(byte);
}

std::string VisibleRawCharacter(unsigned char byte) {
    return IsCp1252Control(byte) ? Caret(byte) : std::string(1, static_cast<char>(byte));
}

std::string VisibleUtf8Controls(std::string_view message) {
    std::string shown;
    shown.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        const auto byte = static_cast<unsigned char>(message[i]);
        // Zero after the last byte lies outside the C1 range, so a lone C2 at the end is copied as
        // it is.
        const auto next = static_cast<unsigned char>(i + 1 < message.size() ? message[i + 1] : 0);
        if (byte == kUtf8C1Lead && next >= 0x80 && next <= 0x9F) {
            AppendCaret(shown, next);
            // Skips the pair's second byte, already shown. C2 followed by A0 or more is a
            // printable character and is copied.
            ++i;
        } else if (IsC0OrDelete(byte) && byte != '\n') {
            AppendCaret(shown, byte);
        } else {
            shown += message[i];
        }
    }
    return shown;
}
