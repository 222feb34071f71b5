// How lines of cp1252 text are written out: the bytes each character becomes, and the line end.
// The export file, the UTF-8 export, the clipboard and the terminal differ in nothing else.
#pragma once

#include "core/text_buffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace core {

class TextFormat {
public:
    // The most bytes one character or a line end may become; longer ones are cut there.
    static constexpr std::size_t kMostBytesPerByte = 8;

    // Printable ASCII as itself, which the lines' own words, numbers and dates are written in;
    // every other byte as `byteText` gives it; each line ended by `lineEnd`.
    TextFormat(std::string_view lineEnd, const std::function<std::string(unsigned char)>& byteText);

    // The export file's bytes: each byte as itself, a line feed inside a line as CR LF, as a
    // text-mode file writes it, and CR LF at each line's end.
    static const TextFormat& Export();

    // Each byte as itself and no line end: lines as they are held.
    static const TextFormat& Unchanged();

    // UTF-8, each line ended by `lineEnd`, a line feed inside a line as well.
    static TextFormat Utf8(std::string_view lineEnd);

    // Appends `text` written in the format.
    void Append(TextBuffer& out, std::string_view text) const;
    void Append(std::string& out, std::string_view text) const;

    void AppendLineEnd(TextBuffer& out) const { out.Append(LineEnd()); }

    std::string_view LineEnd() const { return {lineEnd_.data(), lineEndSize_}; }

private:
    // What one byte becomes.
    std::string_view BytesOf(unsigned char byte) const {
        return {bytes_[byte].data(), sizes_[byte]};
    }

    using Bytes = std::array<char, kMostBytesPerByte>;

    std::array<Bytes, 256> bytes_{};
    std::array<std::uint8_t, 256> sizes_{};
    Bytes lineEnd_{};
    std::uint8_t lineEndSize_ = 0;
    // Whether every byte but the line feed stands for itself, as in the export file.
    bool onlyLineFeedApart_ = true;
};

}  // namespace core
