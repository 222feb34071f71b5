// The header, the location block, the item list and the event block of one save game.
#include "core/save_game_reader.h"

#include "core/byte_reader.h"
#include "core/file_layout.h"
#include "core/header_text.h"
#include "core/read_limits.h"
#include "core/reader_messages.h"
#include "core/save_directory.h"
#include "core/save_extent.h"
#include "platform/crt/file_read.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace core {

namespace {

constexpr const char* kItemListPath = "darkland.lst";

// The event block is read this many records at a time, so a long one is never held whole.
constexpr std::int64_t kEventsPerRead = 1024;

// The location block: `count` records (at most 420) at `offset`.
LocationTable ReadLocations(const SaveSource& save, std::int64_t offset, int count) {
    std::vector<std::uint8_t> block(
        static_cast<std::size_t>(std::clamp(count, 0, LocationTable::kSlots)) *
        save_layout::kLocationRecordSize);
    save.ReadAt(offset, block);
    return LocationTable(block, count);
}

// Keeps every quest in the value.
class KeepQuests : public QuestSink {
public:
    explicit KeepQuests(std::vector<QuestRecord>& quests) : quests_(quests) {}
    void Quest(const QuestRecord& quest) override { quests_.push_back(quest); }

private:
    std::vector<QuestRecord>& quests_;
};

// A save game that ends before its location block is damaged, cut short as a copy or caught
// half-written: it is refused whole, so that what is shown is never a part of one.
std::optional<ReadError> Damaged(const SaveSource& save, const std::string& path) {
    if (const SaveExtent extent = ExtentOf(save); extent.EndsEarly())
        return ReadError{EndsEarlyMessage(path, extent), true};
    return std::nullopt;
}

template <typename Reader> std::variant<SaveGame, ReadError> ReadWhole(Reader opened) {
    if (auto* error = std::get_if<ReadError>(&opened))
        return std::move(*error);
    return std::move(std::get<SaveGameReader>(opened)).Finish();
}

}  // namespace

SaveGameReader::SaveGameReader(SaveSource save, std::string path, ItemList items,
                               const SaveSuffix& suffix)
    : save_(std::move(save)), path_(std::move(path)) {
    std::array<std::uint8_t, save_layout::kHeaderSize> headerBytes;
    save_.ReadAt(0, headerBytes);
    const ByteReader header(headerBytes);
    shift_ = header.U8(save_layout::kShift);
    eventCount_ = save_.S16(save_layout::EventCountOffset(shift_));
    const int locationCount = save_.S16(save_layout::LocationCountOffset(shift_, eventCount_));
    game_.facts = SaveGameFactsOf(suffix, ReadSaveHeader(header));
    game_.party = {header.U16(save_layout::kPartyLocation), header.S16(save_layout::kPartyX),
                   header.S16(save_layout::kPartyY)};
    game_.locations =
        ReadLocations(save_, save_layout::LocationBlockOffset(shift_, eventCount_), locationCount);
    game_.items = std::move(items);
}

std::variant<SaveGameReader, ReadError> SaveGameReader::Open(const std::string& path,
                                                             const SaveSuffix& suffix) {
    auto file = crt::InputFile::Open(path);
    if (!file)
        return ReadError{CouldntOpenMessage(path)};
    SaveSource save(std::move(*file));
    if (const auto damaged = Damaged(save, path))
        return *damaged;
    auto items = crt::ReadFileStart(kItemListPath, read_limits::kItemList);
    if (!items)
        return ReadError{kNoItemListMessage};
    return SaveGameReader(std::move(save), path, ItemList(std::move(*items)), suffix);
}

std::variant<SaveGameReader, ReadError> SaveGameReader::Open(std::span<const std::uint8_t> save,
                                                             std::span<const std::uint8_t> items,
                                                             const SaveSuffix& suffix) {
    SaveSource source(save);
    std::string path = SaveGamePath(suffix);
    if (const auto damaged = Damaged(source, path))
        return *damaged;
    const auto read = items.first(std::min(items.size(), read_limits::kItemList));
    return SaveGameReader(std::move(source), std::move(path), ItemList({read.begin(), read.end()}),
                          suffix);
}

std::optional<ReadError> SaveGameReader::ReadQuests(QuestSink& sink) {
    std::vector<std::uint8_t> block(static_cast<std::size_t>(
        std::clamp<std::int64_t>(eventCount_, 0, kEventsPerRead) * save_layout::kEventRecordSize));
    for (std::int64_t first = 0; first < eventCount_; first += kEventsPerRead) {
        const std::int64_t offset = save_layout::EventOffset(shift_, first);
        const std::int64_t count = std::min<std::int64_t>(kEventsPerRead, eventCount_ - first);
        const auto events =
            std::span(block).first(static_cast<std::size_t>(count * save_layout::kEventRecordSize));
        save_.ReadAt(offset, events);
        // The part holds whole records.
        constexpr auto kRecordSize = static_cast<std::size_t>(save_layout::kEventRecordSize);
        for (std::size_t at = 0; at + kRecordSize <= events.size(); at += kRecordSize) {
            const EventRecordBytes record(events.subspan(at, kRecordSize));
            if (const auto quest = ListedQuest(ReadEventRecord(record)))
                sink.Quest(*quest);
        }
    }
    // Its length was checked when it was opened; a game saving it since may have cut it or
    // written some parts anew.
    if (!save_.Unchanged())
        return ReadError{ChangedWhileReadMessage(path_)};
    return std::nullopt;
}

std::variant<SaveGame, ReadError> SaveGameReader::Finish() && {
    // Room for every event at once: the save game holds them all (it is refused otherwise), and
    // a long list would be copied over a dozen times as it grew.
    game_.quests.reserve(static_cast<std::size_t>(std::max<std::int16_t>(eventCount_, 0)));
    KeepQuests keep(game_.quests);
    if (auto changed = ReadQuests(keep))
        return std::move(*changed);
    return std::move(game_);
}

std::variant<SaveGame, ReadError> ReadSaveGame(const std::string& path, const SaveSuffix& suffix) {
    return ReadWhole(SaveGameReader::Open(path, suffix));
}

std::variant<SaveGame, ReadError> ReadSaveGame(std::span<const std::uint8_t> save,
                                               std::span<const std::uint8_t> items,
                                               const SaveSuffix& suffix) {
    return ReadWhole(SaveGameReader::Open(save, items, suffix));
}

}  // namespace core
