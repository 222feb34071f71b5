// The bytes of each character in each way text is written out.
#include "core/text_format.h"

#include "core/cp1252.h"

#include <algorithm>
#include <cstring>

namespace core {

namespace {

// The constructor turns a function giving the text of one byte into two tables, bytes and lengths,
// which the writers then look up. Write copies whole runs when only the line feed differs;
// otherwise it takes eight printable characters at once, or one byte through the tables. Table
// entries are copied at full width while the output moves on by their length only, so a target
// needs spare room behind the text, which Append reserves and then trims.
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

constexpr std::string_view kCrLf = "\r\n";

template <typename Bytes> std::uint8_t CopyCut(std::string_view text, Bytes& into) {
    const std::size_t size = std::min(text.size(), into.size());
    std::copy_n(text.begin(), size, into.begin());
    return static_cast<std::uint8_t>(size);
}

bool IsPrintableAscii(unsigned char c) {
    return c >= kFirstPrintable && c < kDelete;
}

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// The high bit of each byte that is zero, and perhaps of bytes after one that is.
std::uint64_t ZeroBytes(std::uint64_t eight) {
    // A zero byte borrows and becomes 0xFF. The borrow can also mark a 0x01 just above it, so the
    // result tells reliably whether there is a zero byte, not where.
    return (eight - kOnes) & ~eight & kHighBits;
}

// True when all eight bytes are printable ASCII, 0x20 to 0x7E.
bool AllPrintableAscii(std::uint64_t eight) {
    // A byte below 0x20 borrows: 0x1F becomes 0xFF, while 0x20 becomes 0. A borrow may mark the
    // next byte wrongly, but only when the answer is already false.
    const std::uint64_t belowSpace = (eight - kOnes * kFirstPrintable) & ~eight;
    return ((eight | belowSpace | ZeroBytes(eight ^ (kOnes * kDelete))) & kHighBits) == 0;
}

// How many bytes from the start of `text` are printable ASCII; game text is mostly that, so it
// is tested eight bytes at a time.
std::size_t PrintableAsciiRun(std::string_view text) {
    std::size_t run = 0;
    for (; text.size() - run >= 8; run += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text.data() + run, 8);
        if (!AllPrintableAscii(eight))
            break;
    }
    while (run < text.size() && IsPrintableAscii(static_cast<unsigned char>(text[run])))
        ++run;
    return run;
}

}  // namespace

TextFormat::TextFormat(std::string_view lineEnd,
                       const std::function<std::string(unsigned char)>& byteText) {
    lineEndSize_ = CopyCut(lineEnd, lineEnd_);
    for (unsigned byte = 0; byte < bytes_.size(); ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        const std::string text =
            IsPrintableAscii(c) ? std::string(1, static_cast<char>(c)) : byteText(c);
        sizes_[byte] = CopyCut(text, bytes_[byte]);
        if (c != '\n' && text != std::string(1, static_cast<char>(c)))
            onlyLineFeedApart_ = false;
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
    // The view is captured without a copy, which is enough because the constructor calls the
    // function only while filling the tables.
    return TextFormat(lineEnd, [lineEnd](unsigned char c) {
        return c == '\n' ? std::string(lineEnd) : Utf8OfCp1252(c);
    });
}

void TextFormat::Append(TextBuffer& out, std::string_view text) const {
    // In a format where only the line feed is written otherwise, the runs between line feeds
    // are copied whole.
    const auto run = [this](std::string_view rest) {
        return onlyLineFeedApart_ ? std::min(rest.find('\n'), rest.size())
                                  : PrintableAsciiRun(rest);
    };
    while (!text.empty()) {
        const std::size_t same = run(text);
        out.Append(text.substr(0, same));
        if (same == text.size())
            return;
        out.Append(BytesOf(static_cast<unsigned char>(text[same])));
        text.remove_prefix(same + 1);
    }
}

void TextFormat::Append(std::string& out, std::string_view text) const {
    TextBuffer written;
    Append(written, text);
    out += written.View();
}

}  // namespace core
