// The save name, place text, date and hour of a save game's header as its lines show them.
#include "core/header_text.h"

#include "core/game_text.h"
#include "core/text_buffer.h"

namespace core {

namespace {

constexpr std::string_view kTitleHour = " hour ";

std::string GameText(std::string_view text) {
    std::string converted(text);
    TranslateGameText(converted);
    return converted;
}

}  // namespace

std::string SaveGameLine(std::string_view lead, const SaveGameFacts& save,
                         std::string_view hourWord) {
    TextBuffer line;
    line.Append(lead);
    line.Append("DKSAVE");
    line.Append(save.suffix);
    line.Append(".SAV: ");
    line.Append(save.saveName);
    line.Append(' ');
    line.Append(save.location);
    line.Append(' ');
    line.AppendDecimal(save.date.year);
    line.Append('/');
    // The month counts from 0 in the file; "%hi" shows the next one as a short.
    line.AppendDecimal(static_cast<short>(save.date.month + 1));
    line.Append('/');
    line.AppendDecimal(save.date.day);
    line.Append(hourWord);
    line.AppendDecimal(save.hour);
    return line.Finish();
}

std::string TitleLine(const SaveGameFacts& save) {
    return SaveGameLine("Quests for ", save, kTitleHour);
}

std::string SaveGameTitle(const SaveGameFacts& save) {
    return SaveGameLine("", save, kTitleHour);
}

SaveGameFacts SaveGameFactsOf(const SaveSuffix& suffix, const SaveHeader& header) {
    SaveGameFacts facts;
    facts.suffix = suffix;
    facts.saveName = GameText(header.saveName);
    facts.location = GameText(header.locationText);
    facts.date = {header.year, header.month, header.day};
    facts.hour = header.hour;
    return facts;
}

}  // namespace core
