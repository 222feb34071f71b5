// The byte writer of save games and item lists. It states the layout on its own, apart from
// the reader's constants, so a test holds the reader against a second reading of the layout.
#include "tools/gamewriter/game_writer.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace gamewriter {
namespace {

constexpr std::size_t kHeaderEnd = 242;  // last header field: N at 241
constexpr std::size_t kEventCountBase = 393;
constexpr std::size_t kShiftStride = 554;
// The last two-byte field of an event starts at 46, and a location's 20-byte name at 38, so both
// records are filled to their end.
constexpr std::size_t kEventSize = 48;
constexpr std::size_t kLocationSize = 58;
constexpr std::size_t kItemHeader = 3;
constexpr std::size_t kItemSize = 46;

// Never zero, and never "{" or "|", so junk can neither end a text nor turn into a letter.
std::uint8_t Junk(std::size_t offset) {
    // Values run from 0x80 to 0xFF, above both letters' codes. Offset 0 gives 0x8B and offset 1
    // gives 0xB0, so neighbouring bytes differ.
    return static_cast<std::uint8_t>(0x80 | ((offset * 37 + 11) & 0x7F));
}

// A buffer of fixed size that starts as junk, so a field nobody writes does not pass for zero. The
// number setters use at(), which throws beyond the end.
class Bytes {
public:
    explicit Bytes(std::size_t size) : bytes_(size) {
        for (std::size_t i = 0; i < size; ++i)
            bytes_[i] = Junk(i);
    }
    void U8(std::size_t at, std::uint8_t value) { bytes_.at(at) = value; }
    // Low byte first: 0x1234 is stored as 34 12. S16 passes through here with its bits unchanged,
    // so -1 becomes FF FF.
    void U16(std::size_t at, std::uint16_t value) {
        bytes_.at(at) = static_cast<std::uint8_t>(value & 0xFF);
        bytes_.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
    }
    void S16(std::size_t at, std::int16_t value) { U16(at, static_cast<std::uint16_t>(value)); }
    // The text's bytes, then one zero byte if the field has room left; junk behind it.
    void Text(std::size_t at, std::size_t width, const std::string& text) {
        // Longer text is cut to the width, and text that fills the field gets no zero byte. The
        // whole field must lie inside the buffer.
        const std::size_t length = std::min(width, text.size());
        std::copy_n(text.begin(), length, bytes_.begin() + static_cast<std::ptrdiff_t>(at));
        if (length < width)
            bytes_.at(at + length) = 0;
    }
    // Moves the buffer out, so call it last.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// With a shift of 2 the count stands at 393 + 2 * 554 = 1501.
std::size_t EventCountAt(const SaveGame& save) {
    return kEventCountBase + kShiftStride * save.shift;
}

// Goes by the events really held, not by save.eventCount, so a count written differently on
// purpose does not move the records.
std::size_t LocationCountAt(const SaveGame& save) {
    return EventCountAt(save) + 2 + kEventSize * save.events.size();
}

// Bytes 0 to 11, 18, 19, 32, 33 and 36 to 41 are not set here and keep their junk.
void WriteEvent(Bytes& bytes, std::size_t at, const Event& event) {
    bytes.S16(at + 12, event.startDay);
    bytes.S16(at + 14, event.startMonth);
    bytes.S16(at + 16, event.startYear);
    bytes.S16(at + 20, event.dueDay);
    bytes.S16(at + 22, event.dueMonth);
    bytes.S16(at + 24, event.dueYear);
    bytes.S16(at + 26, event.giver);
    bytes.S16(at + 28, event.place);
    bytes.S16(at + 30, event.home);
    bytes.S16(at + 34, event.test34);
    bytes.S16(at + 42, event.test42);
    bytes.S16(at + 44, event.test44);
    bytes.S16(at + 46, event.item);
}

void WriteLocation(Bytes& bytes, std::size_t at, const Location& location) {
    // An icon or arrival without a value leaves junk in its field, not zero.
    if (location.icon)
        bytes.S16(at + 0, *location.icon);
    if (location.arrival)
        bytes.S16(at + 12, *location.arrival);
    bytes.S16(at + 4, location.x);
    bytes.S16(at + 6, location.y);
    bytes.Text(at + 38, 20, location.name);
}

std::int16_t Count(std::optional<std::int16_t> written, std::size_t records) {
    return written ? *written : static_cast<std::int16_t>(records);
}

}  // namespace

std::size_t EventRecordOffset(const SaveGame& save, std::size_t index) {
    return EventCountAt(save) + 2 + kEventSize * index;
}

// A slot equal to the number of locations gives the end of the data, which SaveGameBytes uses as
// the size. With shift 0, two events and three locations, the first location is at 493 and the end
// at 667.
std::size_t LocationRecordOffset(const SaveGame& save, std::size_t slot) {
    return LocationCountAt(save) + 2 + kLocationSize * slot;
}

std::vector<std::uint8_t> SaveGameBytes(const SaveGame& save) {
    Bytes bytes(std::max(kHeaderEnd, LocationRecordOffset(save, save.locations.size())));
    bytes.Text(0, 21, save.saveName);
    bytes.Text(21, 80, save.locationText);
    // Here the year comes first; in an event the day does.
    bytes.S16(104, save.year);
    bytes.S16(106, save.month);
    bytes.S16(108, save.day);
    bytes.S16(110, save.hour);
    bytes.U16(0x7C, save.partyLocation);
    bytes.S16(0x7E, save.partyX);
    bytes.S16(0x80, save.partyY);
    // The same shift places the event count below, so the two must agree.
    bytes.U8(241, save.shift);
    bytes.S16(EventCountAt(save), Count(save.eventCount, save.events.size()));
    for (std::size_t i = 0; i < save.events.size(); ++i)
        WriteEvent(bytes, EventRecordOffset(save, i), save.events[i]);
    bytes.S16(LocationCountAt(save), Count(save.locationCount, save.locations.size()));
    for (std::size_t i = 0; i < save.locations.size(); ++i)
        WriteLocation(bytes, LocationRecordOffset(save, i), save.locations[i]);
    return bytes.Take();
}

// No count is written, and the three header bytes stay junk; an empty list gives just those three.
std::vector<std::uint8_t> ItemListBytes(const std::vector<std::string>& names) {
    Bytes bytes(kItemHeader + kItemSize * names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        bytes.Text(kItemHeader + kItemSize * i, kItemSize, names[i]);
    return bytes.Take();
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so testing after it also catches a write that fails
    // late, as well as a failed open.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void SetLastWriteTime(const std::filesystem::path& path, LocalTime time) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0.
    local.tm_year = time.year - 1900;
    local.tm_mon = time.month - 1;
    local.tm_mday = time.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    // A negative value lets mktime work out whether summer time applies on that date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    const auto systemTime = std::chrono::system_clock::from_time_t(seconds);
    // The file clock may count from another epoch than the system clock, hence the conversion. The
    // file must already exist, or this throws.
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(systemTime));
}

}  // namespace gamewriter
