// Sorting the quests by due date or by distance, stably, so that ties stay in the game's order.
#include "core/quest_order.h"

#include "core/bearing.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace core {

namespace {

// Maps each order to its word and back through one table, and turns an order into a list of
// positions in game.quests. QuestsInOrder chooses the key, days left or distance on the map, and
// SortedBy sorts the positions by it, so the quests themselves are neither moved nor copied.
constexpr std::array<std::pair<QuestOrder, std::string_view>, 3> kOrderWords = {{
    {QuestOrder::AsInTheGame, "game"},
    {QuestOrder::DueDate, "due"},
    {QuestOrder::NearestFirst, "near"},
}};

// Positions sorted by a key of each quest, where a missing key goes last.
template <typename Key>
std::vector<std::size_t> SortedBy(const std::vector<QuestRecord>& quests, Key key) {
    using Value = decltype(key(quests.front()));
    std::vector<std::pair<Value, std::size_t>> keyed;
    keyed.reserve(quests.size());
    for (std::size_t i = 0; i < quests.size(); ++i)
        keyed.emplace_back(key(quests[i]), i);
    // An empty optional compares below every value; here it belongs after them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // Two missing keys compare false both ways and so count as equal, which leaves them in the
        // game's order. Keys 5, none, -2, none at positions 0 to 3 give 2, 0, 1, 3.
        if (a.first.has_value() != b.first.has_value())
            return a.first.has_value();
        return a.first.has_value() && *a.first < *b.first;
    });
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const auto& [value, position] : keyed)
        order.push_back(position);
    return order;
}

}  // namespace

std::string_view OrderWord(QuestOrder order) {
    for (const auto& [known, word] : kOrderWords)
        if (known == order)
            return word;
    // A value missing from the table gives an empty word.
    return {};
}

std::optional<QuestOrder> OrderOfWord(std::string_view word) {
    for (const auto& [order, known] : kOrderWords)
        if (known == word)
            return order;
    return std::nullopt;
}

bool CanOrder(const SaveGame& game, QuestOrder order) {
    return order != QuestOrder::NearestFirst || PartyMapPoint(game.party).has_value();
}

std::vector<std::size_t> QuestsInOrder(const SaveGame& game, QuestOrder order) {
    // Done before the switch, so that the distance sort runs only with a party position to measure
    // from.
    if (!CanOrder(game, order))
        order = QuestOrder::AsInTheGame;
    switch (order) {
    case QuestOrder::DueDate:
        return SortedBy(game.quests, [&game](const QuestRecord& quest) {
            return DaysLeft(quest, game.facts.date);
        });
    case QuestOrder::NearestFirst:
        return SortedBy(game.quests, [&game](const QuestRecord& quest) -> std::optional<double> {
            const auto bearing = QuestBearing(game, quest);
            return bearing ? std::optional(bearing->pixels) : std::nullopt;
        });
    case QuestOrder::AsInTheGame:
        break;
    }
    // Counts 0, 1, 2 and so on up to the number of quests less one; no quests give an empty list.
    std::vector<std::size_t> inGameOrder(game.quests.size());
    std::iota(inGameOrder.begin(), inGameOrder.end(), std::size_t{0});
    return inGameOrder;
}

}  // namespace core
