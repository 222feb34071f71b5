// The save name, place text, date and hour of a save game's header as its lines show them.
#include "core/header_text.h"

#include "core/game_text.h"
#include "core/line_writer.h"

namespace {

std::string GameText(std::string_view text) {
    LineWriter converted;
    AppendGameText(converted, text);
    return converted.Finish();
}

}  // namespace

std::string SaveGameLine(std::string_view lead, const SaveSuffix& suffix, const SaveHeader& header,
                         std::string_view hourWord) {
    LineWriter line;
    line.Append(lead);
    line.Append("DKSAVE");
    line.Append(std::string_view(suffix.c_str()));
    line.Append(".SAV: ");
    AppendGameText(line, header.saveName);
    line.Append(' ');
    AppendGameText(line, header.locationText);
    line.Append(' ');
    line.AppendDecimal(header.year);
    line.Append('/');
    // The month counts from 0 in the file; "%hi" shows the next one as a short.
    line.AppendDecimal(static_cast<short>(header.month + 1));
    line.Append('/');
    line.AppendDecimal(header.day);
    line.Append(hourWord);
    line.AppendDecimal(header.hour);
    return line.Finish();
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
