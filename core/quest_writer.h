// The lines of listed quests, written from their records in an output's format: every quest
// line, continuation line and separator that any output shows comes from here.
#pragma once

#include "core/item_list.h"
#include "core/location_table.h"
#include "core/nearest_city.h"
#include "core/quest_output.h"
#include "core/quest_record.h"
#include "core/text_buffer.h"
#include "core/text_format.h"
#include "core/text_store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace core {

class QuestWriter {
public:
    // The names come from these tables, which must stay while the writer writes.
    QuestWriter(const LocationTable& locations, const ItemList& items, const TextFormat& format);
    QuestWriter(const QuestWriter&) = delete;
    QuestWriter& operator=(const QuestWriter&) = delete;

    // The lines of quest `number`: "%3i: " and its quest line, the continuation line of a Get
    // or Raubritter quest, and the separator, each ended as `out` ends a line. `out` writes in
    // the writer's format.
    void Write(const QuestRecord& quest, int number, QuestOutput& out);

private:
    // A text kept in the output's format, written once per writer: a list names the same
    // places, items and givers again and again. Each keeps the words around its name that its
    // lines always hold, so that a line is put together from few pieces.
    using Piece = std::string_view;
    using SlotPieces = std::array<std::optional<Piece>, LocationTable::kSlots>;

    static constexpr int kGiverTitles = 12;

    Piece Keep(TextStore& store, std::string_view text) const { return store.Keep(format_, text); }

    void PutOpening(const QuestRecord& quest, QuestKind kind, TextCursor& out);
    void PutPlace(int slot, bool due, TextCursor& out);
    void PutGiverAt(int giver, TextCursor& out);
    void PutHomeLead(int giver, QuestKind kind, TextCursor& out);
    void PutName(int slot, TextCursor& out);

    Piece MakeOpening(int item, QuestKind kind);
    void MakePlaces(int slot);
    void PlaceText(int slot, TextBuffer& text);

    const LocationTable& locations_;
    const ItemList& items_;
    const TextFormat& format_;
    const std::string_view lineEnd_;
    std::optional<CitySearch> cities_;  // made when a place outside the cities is first named
    TextStore texts_;                   // every piece but the openings
    TextStore openingTexts_;            // "Return %s to " and "Get %s from " of each item named
    Piece separator_;                   // " " and the line end
    std::array<Piece, kGiverTitles> giverAt_;    // "%s at "
    std::array<Piece, kGiverTitles> reportTo_;   // "     Report to %s at "
    std::array<Piece, kGiverTitles> deliverTo_;  // "     Deliver to %s at "
    SlotPieces names_;
    SlotPieces placesBy_;                               // "%s " with the nearest cities, then "by "
    SlotPieces placesFrom_;                             // the same, then "[from "
    std::vector<std::optional<Piece>> returnOpenings_;  // by item; the last for any other
    std::vector<std::optional<Piece>> getOpenings_;
};

// How many lines QuestWriter::Write writes for the quest: 2, or 3 with a continuation line.
int LineCount(const QuestRecord& quest);

struct SaveGame;

// The lines of every quest of a save game, numbered from 1, in the output's format; returns
// the number of quests.
int WriteQuestLines(const SaveGame& game, QuestOutput& out);

// The lines of the quests at these positions of game.quests, in this order, each with its own
// number.
void WriteQuestLines(const SaveGame& game, std::span<const std::size_t> positions,
                     QuestOutput& out);

}  // namespace core
