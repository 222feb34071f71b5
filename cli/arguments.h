// The command line of zarvik-cli: which command, on which save game, in which directory.
#pragma once

#include "core/quest_order.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class Command {
    NewestQuests,  // no argument: the quest list of the newest save game
    SuffixQuests,  // SUFFIX: the quest list of that save game
    List,          // --list: one summary line per save game
    Sort,          // --sort: the save files written anew in date order, newest first
    Changes,       // --changes: what changed since the previous save game
    Help,
    Version,
};

// --map FILE: the map of the save game that a quest list would show, written into a file.
struct MapOptions {
    static constexpr int kMostScale = 8;

    std::string file;    // ends in .svg or .png, in any case; empty without --map
    bool png = false;    // it ends in .png: the terrain and the marks without the names
    bool whole = false;  // --map-all: the whole map, not cut to the quests and the party
    int scale = 1;       // --map-scale: image pixels per map pixel, each way
};

struct Arguments {
    Command command = Command::NewestQuests;
    std::string suffix;                     // for SuffixQuests, and Changes when given
    std::vector<std::string> directories;   // -C, in order, each relative to the one before
    bool raw = false;                       // cp1252 with CR LF instead of UTF-8 with LF
    bool json = false;                      // the quests or save games as JSON
    bool dryRun = false;                    // --sort only prints the command lines it would run
    std::optional<core::QuestOrder> order;  // --order: the quest list in another order
    MapOptions map;
};

struct UsageError {
    std::string message;
};

// The arguments after the program name.
std::variant<Arguments, UsageError> ParseArguments(std::span<const std::string_view> args);

extern const char* const kUsageText;
