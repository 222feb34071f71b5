// A quest's lines put together piece by piece, each piece the text its printf format (quoted
// beside it) gives.
#include "core/quest_writer.h"

#include "core/quest_names.h"
#include "core/save_game.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

namespace core {

namespace {

// The openings of a list of thousands of items are not all kept at once.
constexpr std::size_t kMostOpeningBytes = 256 * 1024;

// The pieces one after the other.
std::string Joined(std::initializer_list<std::string_view> pieces) {
    TextBuffer text;
    for (const std::string_view piece : pieces)
        text.Append(piece);
    return text.Finish();
}

bool TwoDigits(int value) {
    return value >= 0 && value < 100;
}

// The digit of 0..9, as one byte of a word.
constexpr std::uint64_t Digit(unsigned value) {
    return '0' + value;
}

// "%02d" of 0..99 as two bytes of a word, the tens first, from a table made once.
std::uint64_t DigitPairBytes(unsigned value) {
    static constexpr auto kPairs = [] {
        std::array<std::uint16_t, 100> pairs{};
        for (unsigned pair = 0; pair < pairs.size(); ++pair)
            pairs[pair] = static_cast<std::uint16_t>(Digit(pair / 10) | (Digit(pair % 10) << 8));
        return pairs;
    }();
    return kPairs[value];
}

// The functions that put text through a cursor are all inlined into the one that writes a
// quest, so that the cursor stays in registers; what takes no fast way is made as a string.

// "%3i: " as printf gives it.
[[gnu::noinline]] std::string AnyNumberText(int number) {
    TextBuffer text;
    text.AppendDecimal(number, 3);
    text.Append(": ");
    return text.Finish();
}

// "%3i: " of a quest's number: up to three places, then as many as it takes.
[[gnu::always_inline]] inline void PutNumber(int number, TextCursor& out) {
    constexpr std::uint64_t kColonBlank = (std::uint64_t{' '} << 8) | ':';
    if (number < 0 || number >= 100000) [[unlikely]] {
        out.Put(AnyNumberText(number));
        return;
    }
    const auto value = static_cast<unsigned>(number);
    if (value < 1000) {
        const std::uint64_t hundreds = value < 100 ? ' ' : Digit(value / 100);
        const std::uint64_t tens = value < 10 ? ' ' : Digit(value / 10 % 10);
        out.PutBytes<5>(hundreds | (tens << 8) | (Digit(value % 10) << 16) | (kColonBlank << 24));
    } else if (value < 10000) {
        out.PutBytes<6>(DigitPairBytes(value / 100) | (DigitPairBytes(value % 100) << 16) |
                        (kColonBlank << 32));
    } else {
        out.PutBytes<7>(Digit(value / 10000) | (DigitPairBytes(value / 100 % 100) << 8) |
                        (DigitPairBytes(value % 100) << 24) | (kColonBlank << 40));
    }
}

// "%4d/%02d/%02d" of any three numbers.
[[gnu::noinline]] std::string AnyDateText(int year, int month, int day) {
    TextBuffer text;
    text.AppendDecimal(year, 4);
    text.Append('/');
    text.AppendDecimal(month, 2, '0');
    text.Append('/');
    text.AppendDecimal(day, 2, '0');
    return text.Finish();
}

// The same of a date as the game writes them, a four-digit year and a two-digit month and day,
// put together in two words.
[[gnu::always_inline]] inline void PutDate(int year, int month, int day, TextCursor& out) {
    if (year < 1000 || year > 9999 || !TwoDigits(month) || !TwoDigits(day)) [[unlikely]] {
        out.Put(AnyDateText(year, month, day));
        return;
    }
    const auto century = static_cast<unsigned>(year / 100);
    const auto inCentury = static_cast<unsigned>(year % 100);
    out.PutBytes<8>(
        DigitPairBytes(century) | (DigitPairBytes(inCentury) << 16) | (std::uint64_t{'/'} << 32) |
        (DigitPairBytes(static_cast<unsigned>(month)) << 40) | (std::uint64_t{'/'} << 56));
    out.PutBytes<2>(DigitPairBytes(static_cast<unsigned>(day)));
}

// "%s at " of a giver beyond the titles: "#12" and the like are digits, the same in every
// format.
[[gnu::noinline]] std::string GiverAtText(int giver) {
    return Joined({GiverTitle(giver), " at "});
}

}  // namespace

QuestWriter::QuestWriter(const LocationTable& locations, const ItemList& items,
                         const TextFormat& format)
    : locations_(locations), items_(items), format_(format), lineEnd_(format.LineEnd()),
      returnOpenings_(static_cast<std::size_t>(items.Records()) + 1),
      getOpenings_(returnOpenings_.size()) {
    // The blank and the line end, which is written in the format already.
    separator_ = texts_.Keep(TextFormat::Unchanged(), Joined({" ", format.LineEnd()}));
    for (int giver = 0; giver < kGiverTitles; ++giver) {
        const std::string title = GiverTitle(giver);
        const auto at = static_cast<std::size_t>(giver);
        giverAt_[at] = Keep(texts_, Joined({title, " at "}));
        reportTo_[at] = Keep(texts_, Joined({"     Report to ", title, " at "}));
        deliverTo_[at] = Keep(texts_, Joined({"     Deliver to ", title, " at "}));
    }
}

// "Return %s to " or "Get %s from " with the item's name.
[[gnu::always_inline]] inline void QuestWriter::PutOpening(const QuestRecord& quest, QuestKind kind,
                                                           TextCursor& out) {
    if (kind == QuestKind::Raubritter) {
        out.Put("Raubritter Quest - go to - ");
        return;
    }
    // The items the list holds no record of share the last opening of each kind, which names
    // none ("<invalid index>").
    const std::size_t last = returnOpenings_.size() - 1;
    const std::size_t item = quest.item >= 0 ? std::min<std::size_t>(quest.item, last) : last;
    std::optional<Piece>& opening =
        kind == QuestKind::Return ? returnOpenings_[item] : getOpenings_[item];
    if (!opening) [[unlikely]]
        opening = MakeOpening(item == last ? -1 : quest.item, kind);
    out.Put(*opening);
}

QuestWriter::Piece QuestWriter::MakeOpening(int item, QuestKind kind) {
    if (openingTexts_.Size() > kMostOpeningBytes) {
        openingTexts_.Clear();
        std::ranges::fill(returnOpenings_, std::nullopt);
        std::ranges::fill(getOpenings_, std::nullopt);
    }
    const std::string_view name = ItemNameOf(items_, item);
    return Keep(openingTexts_, kind == QuestKind::Return ? Joined({"Return ", name, " to "})
                                                         : Joined({"Get ", name, " from "}));
}

// The place and what follows it: "by " before a due date, "[from " before a start date.
[[gnu::always_inline]] inline void QuestWriter::PutPlace(int slot, bool due, TextCursor& out) {
    if (!LocationTable::Contains(slot)) [[unlikely]] {
        out.Put(kInvalidIndex);
        out.Put(due ? " by " : " [from ");
        return;
    }
    const auto at = static_cast<std::size_t>(slot);
    if (!placesBy_[at]) [[unlikely]]
        MakePlaces(slot);
    out.Put(due ? *placesBy_[at] : *placesFrom_[at]);
}

// Both forms of a place at once: its nearest cities are searched once.
void QuestWriter::MakePlaces(int slot) {
    TextBuffer text;
    PlaceText(slot, text);
    const std::string place = text.Finish();
    placesBy_[static_cast<std::size_t>(slot)] = Keep(texts_, Joined({place, "by "}));
    placesFrom_[static_cast<std::size_t>(slot)] = Keep(texts_, Joined({place, "[from "}));
}

// "%s " with the place's name, then for a place outside the cities "(%s of %s, %s of %s) ".
void QuestWriter::PlaceText(int slot, TextBuffer& text) {
    text.Append(locations_.Name(slot));
    text.Append(' ');
    if (slot < LocationTable::kCities)
        return;
    if (!cities_)
        cities_.emplace(locations_);
    const TwoNearestCitiesResult cities = cities_->TwoNearest(slot);
    // "%s of %s"
    const auto sectorOf = [&](const NearestCityResult& city) {
        text.Append(SectorName(city.sector));
        text.Append(" of ");
        text.Append(locations_.Name(city.city));
    };
    text.Append('(');
    sectorOf(cities.first);
    text.Append(", ");
    sectorOf(cities.second);
    text.Append(") ");
}

// "%s at " with the giver's title.
[[gnu::always_inline]] inline void QuestWriter::PutGiverAt(int giver, TextCursor& out) {
    if (giver >= 0 && giver < kGiverTitles) [[likely]] {
        out.Put(giverAt_[static_cast<std::size_t>(giver)]);
        return;
    }
    out.Put(GiverAtText(giver));
}

// "     Report to %s at " or "     Deliver to %s at " with the giver's title.
[[gnu::always_inline]] inline void QuestWriter::PutHomeLead(int giver, QuestKind kind,
                                                            TextCursor& out) {
    if (giver >= 0 && giver < kGiverTitles) [[likely]] {
        const auto at = static_cast<std::size_t>(giver);
        out.Put(kind == QuestKind::Raubritter ? reportTo_[at] : deliverTo_[at]);
        return;
    }
    out.Put(kind == QuestKind::Raubritter ? "     Report to " : "     Deliver to ");
    PutGiverAt(giver, out);
}

[[gnu::always_inline]] inline void QuestWriter::PutName(int slot, TextCursor& out) {
    if (!LocationTable::Contains(slot)) [[unlikely]] {
        out.Put(kInvalidIndex);
        return;
    }
    std::optional<Piece>& name = names_[static_cast<std::size_t>(slot)];
    if (!name) [[unlikely]]
        name = Keep(texts_, locations_.Name(slot));
    out.Put(*name);
}

void QuestWriter::Write(const QuestRecord& quest, int number, QuestOutput& out) {
    std::array<std::size_t, 3> lineEnds{};
    std::size_t lines = 0;
    {
        TextCursor line(out.Text());
        PutNumber(number, line);
        const QuestKind kind = quest.Kind();
        PutOpening(quest, kind, line);
        if (kind == QuestKind::Return)
            PutGiverAt(quest.giver, line);
        if (quest.ShowsDueDate()) {
            PutPlace(quest.place, true, line);  // "by %4d/%02d/%02d "
            PutDate(quest.dueYear, quest.dueMonth + 1, quest.dueDay, line);
            line.Put(' ');
        } else {
            PutPlace(quest.place, false, line);  // "[from %4d/%02d/%02d]"
            PutDate(quest.startYear, quest.startMonth + 1, quest.startDay, line);
            line.Put(']');
        }
        lineEnds[lines++] = line.Size();
        line.Put(lineEnd_);
        if (kind != QuestKind::Return) {
            PutHomeLead(quest.giver, kind, line);
            PutName(quest.home, line);
            lineEnds[lines++] = line.Size();
            line.Put(lineEnd_);
        }
        // The separator, a blank.
        lineEnds[lines++] = line.Size() + 1;
        line.Put(separator_);
    }
    out.LinesWritten(std::span(lineEnds).first(lines));
}

int LineCount(const QuestRecord& quest) {
    return quest.HasHome() ? 3 : 2;
}

int WriteQuestLines(const SaveGame& game, QuestOutput& out) {
    QuestWriter writer(game.locations, game.items, out.Format());
    int number = 0;
    for (const QuestRecord& quest : game.quests)
        writer.Write(quest, ++number, out);
    return number;
}

void WriteQuestLines(const SaveGame& game, std::span<const std::size_t> positions,
                     QuestOutput& out) {
    QuestWriter writer(game.locations, game.items, out.Format());
    for (const std::size_t position : positions)
        writer.Write(game.quests.at(position), static_cast<int>(position) + 1, out);
}

}  // namespace core
