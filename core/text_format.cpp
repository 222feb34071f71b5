// The bytes of each character in each way text is written out.
#include "core/text_format.h"

#include "core/cp1252.h"

#include <algorithm>

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

constexpr std::string_view kCrLf = "\r\n";

template <typename Bytes> std::uint8_t CopyCut(std::string_view text, Bytes& into) {
    const std::size_t size = std::min(text.size(), into.size());
    std::copy_n(text.begin(), size, into.begin());
    return static_cast<std::uint8_t>(size);
}

// True when all eight bytes are printable ASCII, 0x20 to 0x7E.
bool AllPrintableAscii(std::uint64_t eight) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const std::uint64_t belowSpace = (eight - kOnes * kFirstPrintable) & ~eight;
    const std::uint64_t notDelete = eight ^ (kOnes * kDelete);
    const std::uint64_t isDelete = (notDelete - kOnes) & ~notDelete;
    return ((eight | belowSpace | isDelete) & kHighBits) == 0;
}

}  // namespace

TextFormat::TextFormat(std::string_view lineEnd,
                       const std::function<std::string(unsigned char)>& byteText) {
    lineEndSize_ = CopyCut(lineEnd, lineEnd_);
    for (unsigned byte = 0; byte < bytes_.size(); ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        const bool printable = c >= kFirstPrintable && c < kDelete;
        sizes_[byte] =
            CopyCut(printable ? std::string(1, static_cast<char>(c)) : byteText(c), bytes_[byte]);
    }
}

const TextFormat& TextFormat::Export() {
    static const TextFormat format(kCrLf, [](unsigned char c) {
        return c == '\n' ? std::string(kCrLf) : std::string(1, static_cast<char>(c));
    });
    return format;
}

const TextFormat& TextFormat::Unchanged() {
    static const TextFormat format(
        "", [](unsigned char c) { return std::string(1, static_cast<char>(c)); });
    return format;
}

TextFormat TextFormat::Utf8(std::string_view lineEnd) {
    return TextFormat(lineEnd, [lineEnd](unsigned char c) {
        return c == '\n' ? std::string(lineEnd) : Utf8OfCp1252(c);
    });
}

char* TextFormat::Write(std::string_view text, char* out) const {
    const char* from = text.data();
    const char* const end = from + text.size();
    while (from != end) {
        // Game text is mostly printable ASCII: eight characters at a time while it is.
        if (end - from >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, from, 8);
            if (AllPrintableAscii(eight)) {
                std::memcpy(out, from, 8);
                out += 8;
                from += 8;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(*from++);
        std::memcpy(out, bytes_[byte].data(), kMostBytesPerByte);
        out += sizes_[byte];
    }
    return out;
}

void TextFormat::Append(std::string& out, std::string_view text) const {
    AppendWritten(out, text, false);
}

void TextFormat::AppendLine(std::string& out, std::string_view line) const {
    AppendWritten(out, line, true);
}

void TextFormat::AppendWritten(std::string& out, std::string_view text, bool ended) const {
    // A line of the usual length is written on the stack, so the string's room need not be
    // filled with zeros first for the most it could take.
    constexpr std::size_t kShortText = 255;
    if (text.size() <= kShortText) {
        std::array<char, MostBytes(kShortText)> written;
        char* end = Write(text, written.data());
        if (ended)
            end = WriteLineEnd(end);
        out.append(written.data(), end);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + MostBytes(text.size()));
    char* end = Write(text, out.data() + start);
    if (ended)
        end = WriteLineEnd(end);
    out.resize(static_cast<std::size_t>(end - out.data()));
}
