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
#include "core/reader_messages.h"
#include "platform/crt/file_read.h"

#include <array>
#include <cstdint>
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

struct ReaderState {
    bool open = false;
    std::vector<std::uint8_t> save;
    std::vector<std::uint8_t> items;
    int shift = 0;                // N
    std::int16_t eventCount = 0;  // Q
    SaveSuffix suffix;
    std::string titleLine;
    GameDate saveDate;
};

ReaderState& State() {
    static ReaderState state;
    return state;
}

void Close(ReaderState& state) {
    state.open = false;
    state.save = {};
    state.items = {};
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
bool ShowsNearestCities(const EventRecord& event) {
    return event.place >= LocationTable::kCities && LocationTable::Contains(event.place);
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
void AppendNearestCities(LineWriter& line, int place) {
    const TwoNearestCitiesResult cities = TwoNearestCities(place);
    line.Append('(');  // "(%s of %s, "
    AppendSectorOf(line, cities.first);
    line.Append(", ");
    AppendSectorOf(line, cities.second);  // "%s of %s) "
    line.Append(") ");
}

// "%4d/%02d/%02d"
void AppendDate(LineWriter& line, int year, int month, int day) {
    line.AppendDecimal(year, 4);
    line.Append('/');
    line.AppendDecimal(month, 2, '0');
    line.Append('/');
    line.AppendDecimal(day, 2, '0');
}

std::string QuestLine(int number, const EventRecord& event) {
    LineWriter line;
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
    AppendLocationName(line, event.place);  // "%s "
    line.Append(' ');
    if (ShowsNearestCities(event))
        AppendNearestCities(line, event.place);
    if (ShowsDueDate(event)) {
        line.Append("by ");  // "by %4d/%02d/%02d "
        AppendDate(line, event.dueYear, event.dueMonth + 1, event.dueDay);
        line.Append(' ');
    } else {
        line.Append("[from ");  // "[from %4d/%02d/%02d]"
        AppendDate(line, event.startYear, event.startMonth + 1, event.startDay);
        line.Append(']');
    }
    return line.Finish();
}

// "     Report to %s at %s" and "     Deliver to %s at %s"
void AppendContinuationLine(QuestList& list, const EventRecord& event) {
    const QuestKind kind = KindOf(event);
    if (kind == QuestKind::Return)
        return;
    const bool report = kind == QuestKind::Raubritter;
    LineWriter line;
    line.Append(report ? "     Report to " : "     Deliver to ");
    AppendGiverTitle(line, event.giver);
    line.Append(" at ");
    AppendLocationName(line, event.home);
    list.push_back(line.Finish());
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
    if (ShowsNearestCities(event)) {
        const TwoNearestCitiesResult cities = TwoNearestCities(event.place);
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

int AppendListed(QuestList& list, std::vector<Quest>* quests) {
    ReaderState& state = State();
    if (!state.open)
        return 0;
    const ByteReader reader(state.save);
    int listed = 0;
    for (int i = 0; i < state.eventCount; ++i) {
        const EventRecord event = ReadEventRecord(reader, save_layout::EventOffset(state.shift, i));
        if (!IsListed(event))
            continue;
        ++listed;
        if (quests)
            quests->push_back(MakeQuest(listed, list.size(), event));
        list.push_back(QuestLine(listed, event));
        AppendContinuationLine(list, event);
        list.push_back(" ");
    }
    Close(state);
    return listed;
}

}  // namespace

bool OpenSaveGame(const std::string& path, const SaveSuffix& suffix) {
    ReaderState& state = State();
    Close(state);
    auto save = crt::ReadWholeFile(path);
    if (!save) {
        SetLastError(CouldntOpenMessage(path));
        return false;
    }
    auto items = crt::ReadWholeFile(kItemListPath);
    if (!items) {
        SetLastError(kNoItemListMessage);
        return false;
    }
    state.save = std::move(*save);
    state.items = std::move(*items);
    const ByteReader reader(state.save);
    state.shift = reader.U8(save_layout::kShift);
    state.eventCount = reader.S16(save_layout::EventCountOffset(state.shift));
    const int locationCount =
        reader.S16(save_layout::LocationCountOffset(state.shift, state.eventCount));
    LoadedLocations().Load(reader, save_layout::LocationBlockOffset(state.shift, state.eventCount),
                           locationCount);
    const SaveHeader header = ReadSaveHeader(reader);
    state.suffix = suffix;
    state.titleLine = MakeTitleLine(suffix, header);
    state.saveDate = {header.year, header.month, header.day};
    state.open = true;
    return true;
}

int AppendQuestLines(QuestList& list) {
    return AppendListed(list, nullptr);
}

int AppendQuests(QuestList& list, std::vector<Quest>& quests) {
    return AppendListed(list, &quests);
}

SaveGameFacts OpenedSaveGame() {
    const ReaderState& state = State();
    if (!state.open)
        return {};
    return SaveGameFactsOf(state.suffix, ReadSaveHeader(ByteReader(state.save)));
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
