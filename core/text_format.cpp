// The bytes of each character in each way text is written out.
#include "core/text_format.h"

#include "core/cp1252.h"

#include <algorithm>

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

}  // namespace

TextFormat::TextFormat(std::string_view lineEnd,
                       const std::function<std::string(unsigned char)>& byteText) {
    lineEndSize_ = CopyCut(lineEnd, lineEnd_);
    for (unsigned byte = 0; byte < bytes_.size(); ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        const bool printable = c >= kFirstPrintable && c < kDelete;
        const std::string text = printable ? std::string(1, static_cast<char>(c)) : byteText(c);
        sizes_[byte] = CopyCut(text, bytes_[byte]);
        mostPerByte_ = std::max<std::size_t>(mostPerByte_, sizes_[byte]);
        // Compared before cutting, and an empty text counts as different too; one such byte sends
        // Write down the table path.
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

char* TextFormat::Write(std::string_view text, char* out) const {
    if (onlyLineFeedApart_)
        return WriteBetweenLineFeeds(text, out);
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
        // Always eight bytes, whatever the entry's length; the next write covers the surplus.
        std::memcpy(out, bytes_[byte].data(), kMostBytesPerByte);
        out += sizes_[byte];
    }
    return out;
}

char* TextFormat::WriteBetweenLineFeeds(std::string_view text, char* out) const {
    const Bytes& feed = bytes_[static_cast<unsigned char>('\n')];
    const std::uint8_t feedSize = sizes_[static_cast<unsigned char>('\n')];
    for (;;) {
        const std::size_t at = text.find('\n');
        // Without a line feed `at` is npos and the piece is all that is left.
        const std::string_view piece = text.substr(0, at);
        out = std::copy(piece.begin(), piece.end(), out);
        if (at == std::string_view::npos)
            return out;
        std::memcpy(out, feed.data(), kMostBytesPerByte);
        out += feedSize;
        text.remove_prefix(at + 1);
    }
}

void TextFormat::Append(std::string& out, std::string_view text) const {
    const std::size_t start = out.size();
    // For "a\nb" in the export format this reserves 2 * 3 + 2 + 8 = 16 bytes and keeps 4. `text`
    // must not point into `out`, whose bytes may move here.
    out.resize(start + MostBytesIn(text.size()));
    out.resize(static_cast<std::size_t>(Write(text, out.data() + start) - out.data()));
}
