// The reader state of one loaded save game and the lines of its open quests.
#include "core/quest_reader.h"

#include "core/byte_reader.h"
#include "core/file_layout.h"
#include "core/game_text.h"
#include "core/header_text.h"
#include "core/last_error.h"
#include "core/line_writer.h"
#include "core/location_table.h"
#include "core/nearest_city.h"
#include "core/read_limits.h"
#include "core/reader_messages.h"
#include "core/save_extent.h"
#include "core/save_source.h"
#include "core/text_pieces.h"
#include "platform/crt/file_read.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kItemListPath = "darkland.lst";
constexpr std::string_view kInvalidIndex = "<invalid index>";

// Due year 1499 marks a quest whose item is still to be fetched; its due date is not shown.
constexpr int kFetchMarkerYear = 1499;

// The three test fields of a record that sends the player after a robber knight.
constexpr int kRaubritterTest34 = 8;
constexpr int kRaubritterTest44 = 2;

constexpr std::array<std::string_view, 12> kGiverTitles = {
    "Merchant",       "#1",         "#2",     "#3",
    "Foreign Trader", "Pharmacist", "Medici", "Hanseatic League",
    "Fugger",         "Schulz",     "Mayor",  "#11"};

// The event block is read this many records at a time, so a long one is never held whole.
constexpr std::int64_t kEventsPerRead = 1024;

struct ReaderState {
    std::optional<SaveSource> save;
    std::span<const std::uint8_t> items;  // the item list read, or one held by the caller
    std::vector<std::uint8_t> itemsRead;
    int shift = 0;                // N
    std::int16_t eventCount = 0;  // Q
    SaveSuffix suffix;
    std::string titleLine;
    GameDate saveDate;
    // The two nearest cities of each place slot, searched once per load when first asked for.
    std::array<TwoNearestCitiesResult, LocationTable::kSlots> nearest;
    std::bitset<LocationTable::kSlots> nearestFound;
    // Kept from one load to the next, so that a load needs no large allocation.
    std::vector<std::uint8_t> locationBlock;
    std::vector<std::uint8_t> eventBlock;
    std::vector<char> textBlock;
    std::vector<char> slotTexts;
    std::vector<char> itemTexts;
};

ReaderState& State() {
    static ReaderState state;
    return state;
}

void Close(ReaderState& state) {
    state.save.reset();
    state.items = {};
    state.itemsRead = {};
}

void AppendLocationName(LineWriter& out, int slot) {
    if (LocationTable::Contains(slot))
        AppendGameText(out, LoadedLocations().Name(slot));
    else
        out.Append(kInvalidIndex);
}

void AppendItemName(LineWriter& out, int item) {
    const ByteReader items(State().items);
    const std::int64_t offset = item_layout::RecordOffset(item);
    if (item < 0 || offset >= items.Size())
        out.Append(kInvalidIndex);
    else
        out.Append(items.TextView(offset, item_layout::kRecordSize));
}

bool HasGiverTitle(int giver) {
    return giver >= 0 && giver < static_cast<int>(kGiverTitles.size());
}

// Givers beyond the table are shown by number, as its own unnamed entries are.
void AppendGiverTitle(LineWriter& out, int giver) {
    if (HasGiverTitle(giver)) {
        out.Append(kGiverTitles[static_cast<std::size_t>(giver)]);
    } else {
        out.Append('#');
        out.AppendDecimal(giver);
    }
}

bool IsRaubritter(const EventRecord& event) {
    return event.test34 == kRaubritterTest34 && event.test42 != 0 &&
           event.test44 == kRaubritterTest44;
}

bool IsListed(const EventRecord& event) {
    if (event.giver < 0)
        return false;
    if (event.dueYear == event.startYear)
        return false;
    return event.item != 0 || IsRaubritter(event);
}

QuestKind KindOf(const EventRecord& event) {
    if (event.item == 0)
        return QuestKind::Raubritter;
    return event.dueYear == kFetchMarkerYear ? QuestKind::Get : QuestKind::Return;
}

// A slot beyond the table has no coordinates to measure from.
bool ShowsNearestCities(int place) {
    return place >= LocationTable::kCities && LocationTable::Contains(place);
}

bool ShowsDueDate(const EventRecord& event) {
    return event.dueYear < kFetchMarkerYear;
}

// The lines are put together piece by piece, each piece the text that its printf format
// (quoted beside it) gives; a load makes hundreds of them.

// The nearest city, then the nearest other one.
// `place` is a slot of the table.
const TwoNearestCitiesResult& NearestCitiesOf(int place) {
    ReaderState& state = State();
    const auto slot = static_cast<std::size_t>(place);
    if (!state.nearestFound[slot]) {
        state.nearest[slot] = TwoNearestCities(place);
        state.nearestFound[slot] = true;
    }
    return state.nearest[slot];
}

// The text that one of the Append functions writes, as a string of its own.
template <typename Append> std::string Text(Append append) {
    LineWriter text;
    append(text);
    return text.Finish();
}

// The text that one of the Append functions writes, kept among the pieces.
template <typename Append> TextPieces::Piece Kept(TextPieces& pieces, Append append) {
    LineWriter text;
    append(text);
    return pieces.Add(text.View());
}

// The most characters of one quest's lines: a quest line reaches 189 ("32767: Return ",
// a 46-character item, " to Hanseatic League at ", a place of 78 with its cities, "[from ",
// a date of three 16-bit numbers and "]"), a continuation line 56 and the separator 1.
constexpr std::size_t kMostQuestCharacters = 189 + 56 + 1;

// Room for one quest's lines in any format, with their three line ends, and for the last
// block of a piece's copy.
constexpr std::size_t kMostQuestBytes =
    TextFormat::MostBytes(kMostQuestCharacters + 2) + TextPieces::kBlock;

// The texts of one run over the events in the output's format, each made the first time a
// line needs it.
class QuestTexts {
public:
    using Piece = TextPieces::Piece;

    explicit QuestTexts(const TextFormat& format)
        : slots_(format, State().slotTexts), items_(format, State().itemTexts) {
        for (std::size_t giver = 0; giver < kGiverTitles.size(); ++giver)
            givers_[giver] = slots_.Add(kGiverTitles[giver]);
        invalid_ = slots_.Add(kInvalidIndex);
        invalidPlace_ = slots_.Add(std::string(kInvalidIndex) + ' ');
        const std::int64_t records = (static_cast<std::int64_t>(State().items.size()) -
                                      item_layout::kHeaderSize + item_layout::kRecordSize - 1) /
                                     item_layout::kRecordSize;
        itemNames_.resize(static_cast<std::size_t>(std::max<std::int64_t>(records, 0)));
    }

    const TextFormat& Format() const { return slots_.Format(); }

    // The program's own words are printable ASCII, the same in every format.
    template <std::size_t Size> static char* Copy(const char (&fixed)[Size], char* out) {
        std::memcpy(out, fixed, Size - 1);
        return out + Size - 1;
    }

    char* Name(int slot, char* out) {
        if (!LocationTable::Contains(slot))
            return slots_.Copy(invalid_, out);
        const auto index = static_cast<std::size_t>(slot);
        if (!namesMade_[index]) [[unlikely]]
            MakeName(slot);
        return slots_.Copy(names_[index], out);
    }

    char* Place(int slot, char* out) {
        if (!LocationTable::Contains(slot))
            return slots_.Copy(invalidPlace_, out);
        const auto index = static_cast<std::size_t>(slot);
        if (!placesMade_[index]) [[unlikely]]
            MakePlace(slot);
        return slots_.Copy(places_[index], out);
    }

    char* Giver(int giver, char* out) const {
        if (HasGiverTitle(giver))
            return slots_.Copy(givers_[static_cast<std::size_t>(giver)], out);
        LineWriter text;
        AppendGiverTitle(text, giver);
        return Format().Write(text.View(), out);
    }

    char* Item(int item, char* out) {
        if (item < 0 || static_cast<std::size_t>(item) >= itemNames_.size())
            return slots_.Copy(invalid_, out);
        const std::optional<Piece>& name = itemNames_[static_cast<std::size_t>(item)];
        if (!name) [[unlikely]]
            MakeItem(item);
        return items_.Copy(*name, out);
    }

private:
    static constexpr std::size_t kMostItemBytes = 256 * 1024;
    // Three names, each copied a block at a time, and the words between them.
    static constexpr std::size_t kMostPlaceBytes =
        3 * (TextFormat::MostBytes(save_layout::kLocationNameWidth) + TextPieces::kBlock) + 64;

    using SlotPieces = std::array<Piece, LocationTable::kSlots>;
    [[gnu::noinline]] void MakeItem(int item) {
        // The names of a list of thousands of items are not all kept at once.
        if (items_.Size() > kMostItemBytes) {
            items_.Clear();
            std::ranges::fill(itemNames_, std::nullopt);
        }
        itemNames_[static_cast<std::size_t>(item)] =
            Kept(items_, [item](LineWriter& text) { AppendItemName(text, item); });
    }

    [[gnu::noinline]] void MakeName(int slot) {
        const auto index = static_cast<std::size_t>(slot);
        names_[index] = Kept(slots_, [slot](LineWriter& text) { AppendLocationName(text, slot); });
        namesMade_[index] = true;
    }

    // "%s " with the place's name, then for a place outside the cities "(%s of %s, %s of %s) ",
    // made of the names as written already.
    [[gnu::noinline]] void MakePlace(int slot) {
        std::array<char, kMostPlaceBytes> text;
        char* at = Name(slot, text.data());
        *at++ = ' ';
        if (ShowsNearestCities(slot)) {
            const TwoNearestCitiesResult& cities = NearestCitiesOf(slot);
            *at++ = '(';
            at = SectorOf(cities.first, at);
            at = Copy(", ", at);
            at = SectorOf(cities.second, at);
            at = Copy(") ", at);
        }
        const auto index = static_cast<std::size_t>(slot);
        places_[index] = slots_.AddWritten({text.data(), at});
        placesMade_[index] = true;
    }

    // "%s of %s"
    char* SectorOf(const NearestCityResult& city, char* out) {
        const std::string_view sector = SectorName(city.sector);
        out = std::copy(sector.begin(), sector.end(), out);
        return Name(city.city, Copy(" of ", out));
    }

    TextPieces slots_;  // the givers, the names and places of slots, "<invalid index>"
    TextPieces items_;
    std::array<Piece, kGiverTitles.size()> givers_;
    Piece invalid_;
    Piece invalidPlace_;
    SlotPieces names_;
    SlotPieces places_;
    std::bitset<LocationTable::kSlots> namesMade_;
    std::bitset<LocationTable::kSlots> placesMade_;
    std::vector<std::optional<Piece>> itemNames_;
};

bool TwoDigits(int value) {
    return value >= 0 && value < 100;
}

// "%4d/%02d/%02d" of any three numbers.
[[gnu::noinline]] char* WriteAnyDate(int year, int month, int day, char* out) {
    out = WriteDecimal(year, 4, ' ', out);
    *out++ = '/';
    out = WriteDecimal(month, 2, '0', out);
    *out++ = '/';
    return WriteDecimal(day, 2, '0', out);
}

// The same of a date as the game writes them: a four-digit year and a two-digit month and day,
// as pairs of digits.
char* WriteDate(int year, int month, int day, char* out) {
    if (year < 1000 || year > 9999 || !TwoDigits(month) || !TwoDigits(day)) [[unlikely]]
        return WriteAnyDate(year, month, day, out);
    out = WriteDigitPair(static_cast<unsigned>(year / 100), out);
    out = WriteDigitPair(static_cast<unsigned>(year % 100), out);
    *out++ = '/';
    out = WriteDigitPair(static_cast<unsigned>(month), out);
    *out++ = '/';
    return WriteDigitPair(static_cast<unsigned>(day), out);
}

// "%3i: " of the quests' numbers 1, 2, 3 ..., counted up in place.
class QuestNumber {
public:
    void Next() {
        for (std::size_t digit = kPlaces - 1;; --digit) {
            char& c = text_[digit];
            if (c == ' ') {
                c = '1';
                ++digits_;
                return;
            }
            if (c != '9') {
                ++c;
                return;
            }
            c = '0';
        }
    }

    char* Write(char* out) const {
        const std::size_t shown = std::max<std::size_t>(digits_, 3);
        std::memcpy(out, text_.data() + kPlaces - shown, kPlaces);
        return out + shown + 2;
    }

private:
    static constexpr std::size_t kPlaces = 8;  // more than the five digits of 32767
    std::array<char, 2 * kPlaces> text_ = {' ', ' ', ' ', ' ', ' ', ' ', ' ', '0', ':', ' '};
    std::size_t digits_ = 1;
};

// The lines of one listed quest: the quest line, the continuation line if any, the separator,
// each ended as `out` ends a line. `at` has room for kMostQuestBytes; returns the end.
template <typename Out>
char* WriteQuest(Out& out, char* at, QuestTexts& texts, const QuestNumber& number,
                 const EventRecord& event) {
    at = number.Write(at);
    const QuestKind kind = KindOf(event);
    switch (kind) {
    case QuestKind::Get:
        at = texts.Copy("Get ", at);  // "Get %s from "
        at = texts.Item(event.item, at);
        at = texts.Copy(" from ", at);
        break;
    case QuestKind::Return:
        at = texts.Copy("Return ", at);  // "Return %s to %s at "
        at = texts.Item(event.item, at);
        at = texts.Copy(" to ", at);
        at = texts.Giver(event.giver, at);
        at = texts.Copy(" at ", at);
        break;
    case QuestKind::Raubritter:
        at = texts.Copy("Raubritter Quest - go to - ", at);
        break;
    }
    at = texts.Place(event.place, at);
    if (ShowsDueDate(event)) {
        at = texts.Copy("by ", at);  // "by %4d/%02d/%02d "
        at = WriteDate(event.dueYear, event.dueMonth + 1, event.dueDay, at);
        *at++ = ' ';
    } else {
        at = texts.Copy("[from ", at);  // "[from %4d/%02d/%02d]"
        at = WriteDate(event.startYear, event.startMonth + 1, event.startDay, at);
        *at++ = ']';
    }
    at = out.EndLine(at);
    if (kind != QuestKind::Return) {
        // "     Report to %s at %s" and "     Deliver to %s at %s"
        at = kind == QuestKind::Raubritter ? texts.Copy("     Report to ", at)
                                           : texts.Copy("     Deliver to ", at);
        at = texts.Giver(event.giver, at);
        at = texts.Copy(" at ", at);
        at = texts.Name(event.home, at);
        at = out.EndLine(at);
    }
    *at++ = ' ';
    return out.EndLine(at);
}

// Each line handed to a LineSink as it is made.
class LinesOut {
public:
    explicit LinesOut(LineSink& sink) : sink_(sink), line_(kMostQuestBytes) {}

    char* Room() { return line_.data(); }

    char* EndLine(char* end) {
        sink_.Line({line_.data(), end});
        return line_.data();
    }

    void Keep(char*) {}

private:
    LineSink& sink_;
    std::vector<char> line_;
};

// The lines in a format's bytes, handed to a TextSink a large block at a time.
class BlocksOut {
public:
    BlocksOut(const TextFormat& format, TextSink& sink, std::vector<char>& block)
        : format_(format), sink_(sink), block_(block) {
        block_.resize(kBlockSize + kMostQuestBytes);
    }
    char* Room() {
        if (held_ > kBlockSize)
            Flush();
        return block_.data() + held_;
    }

    char* EndLine(char* end) { return format_.WriteLineEnd(end); }

    void Keep(char* end) { held_ = static_cast<std::size_t>(end - block_.data()); }

    void Flush() {
        if (held_ > 0)
            sink_.Write({block_.data(), held_});
        held_ = 0;
    }

private:
    // Enough to keep the writes few, little enough to keep the memory small.
    static constexpr std::size_t kBlockSize = 64 * 1024;

    const TextFormat& format_;
    TextSink& sink_;
    std::vector<char>& block_;
    std::size_t held_ = 0;
};

// The location block: `count` records (at most 420) at `offset` of the save game.
void LoadLocations(const SaveSource& save, std::int64_t offset, int count) {
    std::vector<std::uint8_t>& block = State().locationBlock;
    block.resize(static_cast<std::size_t>(std::clamp(count, 0, LocationTable::kSlots)) *
                 save_layout::kLocationRecordSize);
    save.ReadAt(offset, block);
    LoadedLocations().Load(ByteReader(block), 0, count);
}

// "Quests for DKSAVE%s.SAV: %s %s %hi/%hi/%hi hour %hi"
std::string MakeTitleLine(const SaveSuffix& suffix, const SaveHeader& header) {
    return SaveGameLine("Quests for ", suffix, header, " hour ");
}

CityBearing BearingOf(const NearestCityResult& city) {
    return {std::string(SectorName(city.sector)), LocationName(city.city)};
}

// The days from the save game's own date to a quest's due date; none for a start date.
std::optional<int> DaysLeftOf(const EventRecord& event) {
    if (!ShowsDueDate(event))
        return std::nullopt;
    return DaysBetween(State().saveDate, {event.dueYear, event.dueMonth, event.dueDay});
}

Quest MakeQuest(int number, std::size_t line, const EventRecord& event) {
    Quest quest;
    quest.number = number;
    quest.line = line;
    quest.kind = KindOf(event);
    if (quest.kind != QuestKind::Raubritter)
        quest.item = ItemName(event.item);
    quest.giver = Text([&event](LineWriter& out) { AppendGiverTitle(out, event.giver); });
    quest.place = LocationName(event.place);
    if (quest.kind != QuestKind::Return)
        quest.home = LocationName(event.home);
    if (ShowsNearestCities(event.place)) {
        const TwoNearestCitiesResult& cities = NearestCitiesOf(event.place);
        quest.nearestCities = {BearingOf(cities.first), BearingOf(cities.second)};
    }
    quest.due = ShowsDueDate(event);
    quest.date = quest.due ? GameDate{event.dueYear, event.dueMonth, event.dueDay}
                           : GameDate{event.startYear, event.startMonth, event.startDay};
    quest.daysLeft = DaysLeftOf(event);
    return quest;
}

// Calls `each` with every listed event and its number, reading the event block a part at a
// time; releases the save game and item list afterwards. Returns how many were listed.
template <typename Each> int ForEachListed(Each each) {
    ReaderState& state = State();
    if (!state.save)
        return 0;
    std::vector<std::uint8_t>& block = state.eventBlock;
    block.resize(
        static_cast<std::size_t>(std::clamp<std::int64_t>(state.eventCount, 0, kEventsPerRead) *
                                 save_layout::kEventRecordSize));
    int listed = 0;
    for (std::int64_t first = 0; first < state.eventCount; first += kEventsPerRead) {
        const std::int64_t offset = save_layout::EventOffset(state.shift, first);
        // A record of zero bytes is never listed (its due year equals its start year), so the
        // records past the end of a save game in memory are passed over.
        const std::int64_t count = state.save->RecordsHeld(
            offset, std::min<std::int64_t>(kEventsPerRead, state.eventCount - first),
            save_layout::kEventRecordSize);
        if (count == 0)
            break;
        const auto events =
            std::span(block).first(static_cast<std::size_t>(count * save_layout::kEventRecordSize));
        state.save->ReadAt(offset, events);
        // Every record lies whole in the block.
        for (std::int64_t i = 0; i < count; ++i) {
            const EventRecord event = ReadEventRecord(
                events.data() + static_cast<std::size_t>(i * save_layout::kEventRecordSize));
            if (IsListed(event))
                each(++listed, event);
        }
    }
    Close(state);
    return listed;
}

// The lines go to the sink, whose first line will be line `firstLine` of the whole list;
// `record` is called with each listed event's number and the index of its quest line first.
template <typename Record> int AppendListed(LineSink& sink, std::size_t firstLine, Record record) {
    QuestTexts texts(TextFormat::Unchanged());
    LinesOut out(sink);
    QuestNumber number;
    std::size_t lines = firstLine;
    return ForEachListed([&](int listed, const EventRecord& event) {
        number.Next();
        record(listed, lines, event);
        lines += KindOf(event) == QuestKind::Return ? 2 : 3;
        WriteQuest(out, out.Room(), texts, number, event);
    });
}

void RecordNothing(int, std::size_t, const EventRecord&) {}

// The lines pushed onto a list, each a string of its own.
class ListSink : public LineSink {
public:
    explicit ListSink(QuestList& list) : list_(list) {}
    void Line(std::string_view line) override { list_.emplace_back(line); }

private:
    QuestList& list_;
};

void OpenSave(SaveSource save, std::span<const std::uint8_t> items, const SaveSuffix& suffix) {
    ReaderState& state = State();
    std::array<std::uint8_t, save_layout::kHeaderSize> headerBytes;
    save.ReadAt(0, headerBytes);
    const ByteReader reader(headerBytes);
    state.shift = reader.U8(save_layout::kShift);
    state.eventCount = save.S16(save_layout::EventCountOffset(state.shift));
    const int locationCount =
        save.S16(save_layout::LocationCountOffset(state.shift, state.eventCount));
    LoadLocations(save, save_layout::LocationBlockOffset(state.shift, state.eventCount),
                  locationCount);
    state.nearestFound.reset();
    const SaveHeader header = ReadSaveHeader(reader);
    state.suffix = suffix;
    state.titleLine = MakeTitleLine(suffix, header);
    state.saveDate = {header.year, header.month, header.day};
    state.save = std::move(save);
    state.items = items;
}

}  // namespace

bool OpenSaveGame(const std::string& path, const SaveSuffix& suffix) {
    Close(State());
    auto file = crt::InputFile::Open(path);
    if (!file) {
        SetLastError(CouldntOpenMessage(path));
        return false;
    }
    SaveSource save(std::move(*file));
    // A damaged save game is refused whole, so that what is shown is never a part of one.
    if (const SaveExtent extent = ExtentOf(save); extent.EndsEarly()) {
        SetLastError(EndsEarlyMessage(path, extent));
        return false;
    }
    auto items = crt::ReadFileStart(kItemListPath, read_limits::kItemList);
    if (!items) {
        SetLastError(kNoItemListMessage);
        return false;
    }
    State().itemsRead = std::move(*items);
    OpenSave(std::move(save), State().itemsRead, suffix);
    return true;
}

void OpenSaveGameInMemory(std::span<const std::uint8_t> save, std::span<const std::uint8_t> items,
                          const SaveSuffix& suffix) {
    Close(State());
    OpenSave(SaveSource(save), items.first(std::min(items.size(), read_limits::kItemList)), suffix);
}

int AppendQuestLines(LineSink& sink) {
    return AppendListed(sink, 0, RecordNothing);
}

int AppendQuestLines(QuestList& list) {
    ListSink sink(list);
    return AppendListed(sink, list.size(), RecordNothing);
}

int AppendQuests(QuestList& list, std::vector<Quest>& quests) {
    ListSink sink(list);
    return AppendListed(sink, list.size(),
                        [&quests](int number, std::size_t line, const EventRecord& event) {
                            quests.push_back(MakeQuest(number, line, event));
                        });
}

int AppendQuestDeadlines(QuestList& list, std::vector<QuestDeadline>& deadlines) {
    ListSink sink(list);
    return AppendListed(sink, list.size(),
                        [&deadlines](int, std::size_t line, const EventRecord& event) {
                            deadlines.push_back({line, DaysLeftOf(event)});
                        });
}

int AppendQuestText(const TextFormat& format, TextSink& sink) {
    QuestTexts texts(format);
    BlocksOut out(format, sink, State().textBlock);
    QuestNumber number;
    const int quests = ForEachListed([&](int, const EventRecord& event) {
        number.Next();
        out.Keep(WriteQuest(out, out.Room(), texts, number, event));
    });
    out.Flush();
    return quests;
}

SaveGameFacts OpenedSaveGame() {
    const ReaderState& state = State();
    if (!state.save)
        return {};
    std::array<std::uint8_t, save_layout::kHeaderSize> header;
    state.save->ReadAt(0, header);
    return SaveGameFactsOf(state.suffix, ReadSaveHeader(ByteReader(header)));
}

const std::string& TitleLine() {
    return State().titleLine;
}

std::string LocationName(int slot) {
    return Text([slot](LineWriter& name) { AppendLocationName(name, slot); });
}

std::string ItemName(int item) {
    return Text([item](LineWriter& name) { AppendItemName(name, item); });
}
