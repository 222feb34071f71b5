// The bytes of an exported quest list: the title line, an empty line, then the other lines,
// each ended by CR LF, the texts unchanged (cp1252). zarvik-cli prints the same bytes.
#pragma once

#include "core/quest_list.h"
#include "core/quest_output.h"
#include "core/quest_writer.h"
#include "core/save_game.h"
#include "core/save_game_reader.h"
#include "core/text_format.h"

#include <cstddef>
#include <span>
#include <string>

namespace core {

// The export of a save game written as its quests come: the title line and the empty line at
// once, then each quest's lines, in the output's format.
class ExportWriter : public QuestSink {
public:
    // The tables of `game` must stay while quests are written.
    ExportWriter(const SaveGame& game, QuestOutput& out);

    void Quest(const QuestRecord& quest) override { writer_.Write(quest, ++number_, out_); }

private:
    QuestWriter writer_;
    QuestOutput& out_;
    int number_ = 0;
};

// The export's title line and the empty line after it.
void WriteExportHead(const SaveGame& game, QuestOutput& out);

// The export of a save game whose quests it holds, the quests at these positions of its list in
// this order, each with its own number.
void WriteExport(const SaveGame& game, std::span<const std::size_t> positions, QuestOutput& out);

// A list of lines in `format`; an empty list counts as an empty title line.
std::string ExportText(const QuestList& lines, const TextFormat& format);

// The export file's bytes.
std::string ExportText(const QuestList& lines);

// The same lines in UTF-8, each ended as this operating system ends a line of text.
std::string ExportTextUtf8(const QuestList& lines);

}  // namespace core
