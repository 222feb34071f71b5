// Arbitrary command lines for zarvik-cli's parser, the words separated by zero bytes. Whatever
// it accepts is a command it can carry out: a suffix only with a command that takes one, and
// never a path; an order only for a quest list; a map only of one save game, into a file of a
// kind it writes, at a scale it draws.
#include "cli/arguments.h"
#include "fuzz/require.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        words.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    const auto parsed = ParseArguments(words);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        Require(!error->message.empty());
        return 0;
    }
    const Arguments& arguments = std::get<Arguments>(parsed);
    const bool quests =
        arguments.command == Command::SuffixQuests || arguments.command == Command::NewestQuests;
    if (arguments.command == Command::SuffixQuests)
        Require(!arguments.suffix.empty());
    else if (arguments.command != Command::Changes)
        Require(arguments.suffix.empty());
    Require(quests || !arguments.order);
    Require(arguments.suffix.size() <= 2 &&
            arguments.suffix.find_first_of("\\/") == std::string::npos);
    const MapOptions& map = arguments.map;
    Require(map.scale >= 1 && map.scale <= MapOptions::kMostScale);
    if (map.file.empty()) {
        Require(!map.whole && !map.png && map.scale == 1);
        return 0;
    }
    Require(quests);
    Require(!arguments.json && !arguments.raw && !arguments.order);
    Require(map.file.size() >= 4);
    std::string ending = map.file.substr(map.file.size() - 4);
    for (char& c : ending)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Require(ending == (map.png ? ".png" : ".svg"));
    return 0;
}
