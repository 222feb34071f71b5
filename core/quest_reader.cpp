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
#include "platform/crt/file_read.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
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

// Texts made for each location slot once per load, the first time a line needs them: a long
// list names few places many times.
class SlotTexts {
public:
    void Clear() { made_.reset(); }

    template <typename Make> std::string_view Get(int slot, Make make) {
        const auto index = static_cast<std::size_t>(slot);
        if (!made_[index]) {
            LineWriter text;
            make(text);
            texts_[index] = text.Finish();
            made_[index] = true;
        }
        return texts_[index];
    }

private:
    std::array<std::string, LocationTable::kSlots> texts_;
    std::bitset<LocationTable::kSlots> made_;
};

struct ReaderState {
    std::optional<crt::InputFile> save;
    std::vector<std::uint8_t> items;
    int shift = 0;                // N
    std::int16_t eventCount = 0;  // Q
    SaveSuffix suffix;
    std::string titleLine;
    GameDate saveDate;
    // The two nearest cities of each place slot, searched once per load when first asked for.
    std::array<TwoNearestCitiesResult, LocationTable::kSlots> nearest;
    std::bitset<LocationTable::kSlots> nearestFound;
    SlotTexts names;   // converted
    SlotTexts places;  // the name and, outside the cities, the two nearest cities
};

ReaderState& State() {
    static ReaderState state;
    return state;
}

void Close(ReaderState& state) {
    state.save.reset();
    state.items = {};
}

void AppendLocationName(LineWriter& out, int slot) {
    if (LocationTable::Contains(slot))
        out.Append(State().names.Get(slot, [slot](LineWriter& name) {
            AppendGameText(name, LoadedLocations().Name(slot));
        }));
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

// Givers beyond the table are shown by number, as its own unnamed entries are.
void AppendGiverTitle(LineWriter& out, int giver) {
    if (giver >= 0 && giver < static_cast<int>(kGiverTitles.size())) {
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

// "%s of %s"
void AppendSectorOf(LineWriter& line, const NearestCityResult& city) {
    line.Append(SectorName(city.sector));
    line.Append(" of ");
    AppendLocationName(line, city.city);
}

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

void AppendNearestCities(LineWriter& line, int place) {
    const TwoNearestCitiesResult& cities = NearestCitiesOf(place);
    line.Append('(');  // "(%s of %s, "
    AppendSectorOf(line, cities.first);
    line.Append(", ");
    AppendSectorOf(line, cities.second);  // "%s of %s) "
    line.Append(") ");
}

// "%s " with the place's name, then for a place outside the cities "(%s of %s, %s of %s) ".
void AppendPlace(LineWriter& line, int place) {
    AppendLocationName(line, place);
    line.Append(' ');
    if (ShowsNearestCities(place))
        AppendNearestCities(line, place);
}

// The same, made once per load for each slot.
void AppendPlaceText(LineWriter& line, int place) {
    if (LocationTable::Contains(place))
        line.Append(
            State().places.Get(place, [place](LineWriter& text) { AppendPlace(text, place); }));
    else
        AppendPlace(line, place);
}

// "%4d/%02d/%02d"
bool TwoDigits(int value) {
    return value >= 0 && value < 100;
}

void AppendDate(LineWriter& line, int year, int month, int day) {
    // Nearly every date has a four-digit year and a two-digit month and day: pairs of digits.
    if (year >= 1000 && year <= 9999 && TwoDigits(month) && TwoDigits(day)) {
        line.AppendDigitPair(static_cast<unsigned>(year / 100));
        line.AppendDigitPair(static_cast<unsigned>(year % 100));
        line.Append('/');
        line.AppendDigitPair(static_cast<unsigned>(month));
        line.Append('/');
        line.AppendDigitPair(static_cast<unsigned>(day));
        return;
    }
    line.AppendDecimal(year, 4);
    line.Append('/');
    line.AppendDecimal(month, 2, '0');
    line.Append('/');
    line.AppendDecimal(day, 2, '0');
}

void WriteQuestLine(LineWriter& line, int number, const EventRecord& event) {
    line.AppendDecimal(number, 3);  // "%3i: "
    line.Append(": ");
    switch (KindOf(event)) {
    case QuestKind::Get:
        line.Append("Get ");  // "Get %s from "
        AppendItemName(line, event.item);
        line.Append(" from ");
        break;
    case QuestKind::Return:
        line.Append("Return ");  // "Return %s to %s at "
        AppendItemName(line, event.item);
        line.Append(" to ");
        AppendGiverTitle(line, event.giver);
        line.Append(" at ");
        break;
    case QuestKind::Raubritter:
        line.Append("Raubritter Quest - go to - ");
        break;
    }
    AppendPlaceText(line, event.place);
    if (ShowsDueDate(event)) {
        line.Append("by ");  // "by %4d/%02d/%02d "
        AppendDate(line, event.dueYear, event.dueMonth + 1, event.dueDay);
        line.Append(' ');
    } else {
        line.Append("[from ");  // "[from %4d/%02d/%02d]"
        AppendDate(line, event.startYear, event.startMonth + 1, event.startDay);
        line.Append(']');
    }
}

// "     Report to %s at %s" and "     Deliver to %s at %s"; false when the quest has none.
bool WriteContinuationLine(LineWriter& line, const EventRecord& event) {
    const QuestKind kind = KindOf(event);
    if (kind == QuestKind::Return)
        return false;
    const bool report = kind == QuestKind::Raubritter;
    line.Append(report ? "     Report to " : "     Deliver to ");
    AppendGiverTitle(line, event.giver);
    line.Append(" at ");
    AppendLocationName(line, event.home);
    return true;
}

// The lines of one listed quest: the quest line, the continuation line if any, the separator.
// Returns how many.
std::size_t WriteQuest(LineSink& sink, LineWriter& line, int number, const EventRecord& event) {
    line.Clear();
    WriteQuestLine(line, number, event);
    sink.Line(line.View());
    line.Clear();
    const bool continued = WriteContinuationLine(line, event);
    if (continued)
        sink.Line(line.View());
    sink.Line(" ");
    return continued ? 3 : 2;
}

// The lines pushed onto a list, each a string of its own.
class ListSink : public LineSink {
public:
    explicit ListSink(QuestList& list) : list_(list) {}
    void Line(std::string_view line) override { list_.emplace_back(line); }

private:
    QuestList& list_;
};

// The s16 at `offset` of the open save game, zero where the file has none.
std::int16_t ReadS16(const crt::InputFile& save, std::int64_t offset) {
    std::array<std::uint8_t, 2> bytes;
    save.ReadAt(offset, bytes);
    return ByteReader(bytes).S16(0);
}

// The location block: `count` records (at most 420) at `offset` of the save game.
void LoadLocations(const crt::InputFile& save, std::int64_t offset, int count) {
    std::vector<std::uint8_t> block(
        static_cast<std::size_t>(std::clamp(count, 0, LocationTable::kSlots)) *
        save_layout::kLocationRecordSize);
    save.ReadAt(offset, block);
    LoadedLocations().Load(ByteReader(block), 0, count);
}

// "Quests for DKSAVE%s.SAV: %s %s %hi/%hi/%hi hour %hi"
std::string MakeTitleLine(const SaveSuffix& suffix, const SaveHeader& header) {
    return SaveGameLine("Quests for ", suffix, header, " hour ");
}

// The text that one of the Append functions writes, as a string of its own.
template <typename Append> std::string Text(Append append) {
    LineWriter text;
    append(text);
    return text.Finish();
}

CityBearing BearingOf(const NearestCityResult& city) {
    return {std::string(SectorName(city.sector)), LocationName(city.city)};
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
    if (quest.due) {
        quest.date = {event.dueYear, event.dueMonth, event.dueDay};
        quest.daysLeft = DaysBetween(State().saveDate, quest.date);
    } else {
        quest.date = {event.startYear, event.startMonth, event.startDay};
    }
    return quest;
}

// The lines go to the sink, whose first line will be line `firstLine` of the whole list.
int AppendListed(LineSink& sink, std::size_t firstLine, std::vector<Quest>* quests) {
    ReaderState& state = State();
    if (!state.save)
        return 0;
    std::vector<std::uint8_t> block(
        static_cast<std::size_t>(std::clamp<std::int64_t>(state.eventCount, 0, kEventsPerRead) *
                                 save_layout::kEventRecordSize));
    LineWriter line;
    std::size_t lines = firstLine;
    int listed = 0;
    for (std::int64_t first = 0; first < state.eventCount; first += kEventsPerRead) {
        const std::int64_t count = std::min<std::int64_t>(kEventsPerRead, state.eventCount - first);
        const auto events =
            std::span(block).first(static_cast<std::size_t>(count * save_layout::kEventRecordSize));
        state.save->ReadAt(save_layout::EventOffset(state.shift, first), events);
        const ByteReader reader(events);
        for (std::int64_t i = 0; i < count; ++i) {
            const EventRecord event = ReadEventRecord(reader, i * save_layout::kEventRecordSize);
            if (!IsListed(event))
                continue;
            ++listed;
            if (quests)
                quests->push_back(MakeQuest(listed, lines, event));
            lines += WriteQuest(sink, line, listed, event);
        }
    }
    Close(state);
    return listed;
}

}  // namespace

bool OpenSaveGame(const std::string& path, const SaveSuffix& suffix) {
    ReaderState& state = State();
    Close(state);
    auto save = crt::InputFile::Open(path);
    if (!save) {
        SetLastError(CouldntOpenMessage(path));
        return false;
    }
    auto items = crt::ReadFileStart(kItemListPath, read_limits::kItemList);
    if (!items) {
        SetLastError(kNoItemListMessage);
        return false;
    }
    std::array<std::uint8_t, save_layout::kHeaderSize> headerBytes;
    save->ReadAt(0, headerBytes);
    const ByteReader reader(headerBytes);
    state.shift = reader.U8(save_layout::kShift);
    state.eventCount = ReadS16(*save, save_layout::EventCountOffset(state.shift));
    const int locationCount =
        ReadS16(*save, save_layout::LocationCountOffset(state.shift, state.eventCount));
    LoadLocations(*save, save_layout::LocationBlockOffset(state.shift, state.eventCount),
                  locationCount);
    state.nearestFound.reset();
    state.names.Clear();
    state.places.Clear();
    const SaveHeader header = ReadSaveHeader(reader);
    state.suffix = suffix;
    state.titleLine = MakeTitleLine(suffix, header);
    state.saveDate = {header.year, header.month, header.day};
    state.save = std::move(save);
    state.items = std::move(*items);
    return true;
}

int AppendQuestLines(LineSink& sink) {
    return AppendListed(sink, 0, nullptr);
}

int AppendQuestLines(QuestList& list) {
    ListSink sink(list);
    return AppendListed(sink, list.size(), nullptr);
}

int AppendQuests(QuestList& list, std::vector<Quest>& quests) {
    ListSink sink(list);
    return AppendListed(sink, list.size(), &quests);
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
