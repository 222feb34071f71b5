// Parsing of zarvik-cli's command line; a command is a flag in kCommandFlags or a suffix.
#include "cli/arguments.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

// Turns the argument list into an Arguments value, or into a UsageError with one message. The
// parser walks the list once and stores options and a command or a suffix; only --changes may
// stand with a suffix, in either order. Each value is checked as it is taken, while rules between
// options wait for the end of the list, so that options may come in any order. The first failure
// ends the parse.
const char* const kUsageText =
    "Usage: zarvik-cli [-C DIR] [--raw | --json] [--order ORDER] [SUFFIX | --list]\n"
    "       zarvik-cli [-C DIR] [--raw | --json] --changes [SUFFIX]\n"
    "       zarvik-cli [-C DIR] --map FILE [--map-all] [--map-scale N] [SUFFIX]\n"
    "       zarvik-cli [-C DIR] [--raw] --sort [--dry-run]\n"
    "Shows the open quests of a Darklands save game. Run it in the game's directory.\n"
    "\n"
    "  (no argument)        the quest list of the newest save game\n"
    "  SUFFIX               the quest list of that save game: 3 for DKSAVE3.SAV\n"
    "  --list               one line per save game, newest first\n"
    "  --order ORDER        the quest list in another order, each quest keeping its\n"
    "                       number: due (overdue first, then the soonest due), near\n"
    "                       (nearest the party first) or game (as in the game)\n"
    "  --changes            the quests new since the previous save game, then those\n"
    "                       gone: of the newest save game, or of SUFFIX\n"
    "  --sort               write the save files anew in date order, newest first\n"
    "  --dry-run            with --sort: print the commands it would carry out, in\n"
    "                       order, and change nothing\n"
    "  --raw                the exact bytes of the export file (cp1252, CR LF)\n"
    "                       instead of UTF-8 text\n"
    "  --json               the quests or, with --list, the save games as JSON\n"
    "  --map FILE           write the save game's quests on the world map into FILE:\n"
    "                       an SVG file, or a PNG file (without the names) when\n"
    "                       its name ends in .png\n"
    "  --map-all            with --map: the whole map, not only around the quests\n"
    "  --map-scale N        with --map: N image pixels a map pixel, 1 to 8\n"
    "  -C, --directory DIR  change to DIR first; -CDIR and --directory=DIR as well\n"
    "  -h, --help           show this text\n"
    "  -V, --version        show the version\n";

namespace {

// NewestQuests and SuffixQuests have no flag: the first is the default, the second follows from a
// suffix. The size is written out, so another flag means raising the 7 as well.
constexpr std::array<std::pair<std::string_view, Command>, 7> kCommandFlags = {{
    {"--list", Command::List},
    {"--sort", Command::Sort},
    {"--changes", Command::Changes},
    {"--help", Command::Help},
    {"-h", Command::Help},
    {"--version", Command::Version},
    {"-V", Command::Version},
}};

std::optional<Command> CommandFlag(std::string_view arg) {
    for (const auto& [flag, command] : kCommandFlags)
        if (arg == flag)
            return command;
    return std::nullopt;
}

enum class MapType { Svg, Png };

// The kind of file --map writes follows the name's ending, in any case.
std::optional<MapType> MapTypeOf(std::string_view file) {
    // For a shorter name the subtraction below would wrap round and substr would throw. An empty
    // name ends here too, which lets an empty map.file mean that --map was not given.
    if (file.size() < 4)
        return std::nullopt;
    std::string ending(file.substr(file.size() - 4));
    for (char& c : ending)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (ending == ".svg")
        return MapType::Svg;
    if (ending == ".png")
        return MapType::Png;
    return std::nullopt;
}

// A save game's suffix is one or two characters of its file name, never part of a path.
bool IsSuffix(std::string_view arg) {
    return !arg.empty() && arg.size() <= 2 && arg.find_first_of("\\/") == std::string_view::npos;
}

// Serves one parse. The bool methods return true to go on, or false once Fail has put the message
// in error_; callers just hand the false up to Parse.
class Parser {
public:
    explicit Parser(std::span<const std::string_view> args) : args_(args) {}

    std::variant<Arguments, UsageError> Parse() {
        bool optionsEnded = false;
        // The header has no increment because TakeValue moves next_ as well: after "--map a.svg"
        // the loop goes on behind the file name.
        for (next_ = 0; next_ < args_.size();) {
            const std::string_view arg = args_[next_++];
            // A lone "-" is no option and goes to Suffix. After "--" nothing is an option, so "--
            // -1" names the suffix "-1".
            const bool isOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
            if (isOption && arg == "--")
                optionsEnded = true;
            else if (isOption && !Option(arg))
                return UsageError{error_};
            else if (!isOption && !Suffix(arg))
                return UsageError{error_};
        }
        // The condition runs first, so error_ already holds the message of Consistent when it is
        // copied.
        return Consistent() ? std::variant<Arguments, UsageError>(arguments_) : UsageError{error_};
    }

private:
    bool Option(std::string_view arg) {
        if (arg == "--raw")
            return Set(arguments_.raw);
        if (arg == "--json")
            return Set(arguments_.json);
        if (arg == "--dry-run")
            return Set(arguments_.dryRun);
        if (arg == "--map-all")
            return Set(arguments_.map.whole);
        if (arg == "-C")
            return TakeValue(arg, "a directory", &Parser::AddDirectory);
        // The joined short form has no '=' to cut: "-Cgames" gives "games", and "-C=games" would
        // give "=games".
        if (arg.starts_with("-C") && !arg.starts_with("--"))
            return AddDirectory(arg.substr(2));
        for (const ValuedOption& option : ValuedOptions()) {
            // The exact name is tried first, so in the test below arg is longer than the name and
            // the index stays inside it. The '=' keeps names with a common beginning apart:
            // "--map-scale=4" starts with "--map", but a '-' follows, so the loop goes on to
            // --map-scale and passes "4".
            if (arg == option.name)
                return TakeValue(arg, option.value, option.take);
            if (arg.starts_with(option.name) && arg[option.name.size()] == '=')
                return (this->*option.take)(arg.substr(option.name.size() + 1));
        }
        // Flags match whole only, so "--list=3" falls through to the unknown option message.
        if (const auto command = CommandFlag(arg))
            return SetCommand(*command, arg);
        return Fail("unknown option " + std::string(arg));
    }

    using Take = bool (Parser::*)(std::string_view value);

    // An option that takes a value, as "--map FILE" or "--map=FILE".
    struct ValuedOption {
        std::string_view name;
        const char* value;  // what it takes, for the message when nothing follows
        Take take;
    };
    static std::span<const ValuedOption> ValuedOptions() {
        static constexpr std::array<ValuedOption, 4> kOptions = {{
            {"--directory", "a directory", &Parser::AddDirectory},
            {"--order", "due, near or game", &Parser::Order},
            {"--map", "a file name", &Parser::SetMapFile},
            {"--map-scale", "a number", &Parser::SetMapScale},
        }};
        return kOptions;
    }

    bool TakeValue(std::string_view option, const char* value, Take take) {
        // next_ already stands behind the option here, so being at the end means that no value
        // follows.
        if (next_ == args_.size())
            return Fail(std::string(option) + " needs " + value);
        // Whatever comes next is the value, even with a leading '-': "--map --list" tries "--list"
        // as the file name.
        return (this->*take)(args_[next_++]);
    }

    static bool Set(bool& flag) {
        flag = true;
        return true;
    }

    // The options that only some commands take.
    bool Consistent() {
        if (arguments_.json && arguments_.raw)
            return Fail("--json is UTF-8 text, not also --raw");
        if (arguments_.json && arguments_.command == Command::Sort)
            return Fail("--json goes with SUFFIX, --list or --changes, not with --sort");
        if (arguments_.dryRun && arguments_.command != Command::Sort)
            return Fail("--dry-run goes with --sort only");
        // Any order counts as given, "game" too, so "--list --order game" is refused.
        if (arguments_.order && arguments_.command != Command::NewestQuests &&
            arguments_.command != Command::SuffixQuests)
            return Fail("--order goes with a quest list only");
        return MapConsistent();
    }

    // A map is drawn of one save game, into a file; its marks carry the quests' numbers, in no
    // order.
    bool MapConsistent() {
        const MapOptions& map = arguments_.map;
        if (map.file.empty()) {
            if (map.whole)
                return Fail("--map-all goes with --map FILE");
            // The scale itself can't tell, since "--map-scale 1" stores the default; hence the
            // separate flag.
            if (mapScaleGiven_)
                return Fail("--map-scale goes with --map FILE");
            return true;
        }
        const Command command = arguments_.command;
        // --help and --version are refused here as well, since only the two quest list commands
        // pass.
        if (command != Command::NewestQuests && command != Command::SuffixQuests)
            return Fail("--map goes with SUFFIX, not with --list, --changes or --sort");
        if (arguments_.json || arguments_.raw || arguments_.order)
            return Fail("--map writes a file, not also --json, --raw or --order");
        return true;
    }

    bool Order(std::string_view word) {
        // A repeated --order replaces the one before, unlike a second --map, which is an error.
        arguments_.order = core::OrderOfWord(word);
        if (!arguments_.order)
            return Fail("--order is due, near or game, not \"" + std::string(word) + "\"");
        return true;
    }

    bool SetMapFile(std::string_view file) {
        if (!arguments_.map.file.empty())
            return Fail("only one --map, not also " + std::string(file));
        const std::optional<MapType> type = MapTypeOf(file);
        if (!type)
            return Fail("--map writes a file whose name ends in .svg or .png, not \"" +
                        std::string(file) + "\"");
        arguments_.map.file = std::string(file);
        arguments_.map.png = type == MapType::Png;
        return true;
    }

    bool SetMapScale(std::string_view value) {
        int scale = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
        // from_chars stops at the first character that is no digit, so "4x" is caught by the end
        // test. An empty value, "+4" or a number too large for int sets the error, and 0 or 9
        // fails the range.
        if (error != std::errc() || end != value.data() + value.size() || scale < 1 ||
            scale > MapOptions::kMostScale)
            return Fail("--map-scale takes a whole number from 1 to " +
                        std::to_string(MapOptions::kMostScale) + ", not \"" + std::string(value) +
                        "\"");
        arguments_.map.scale = scale;
        mapScaleGiven_ = true;
        return true;
    }

    bool AddDirectory(std::string_view directory) {
        // Reached by "--directory=" or by an empty argument after -C.
        if (directory.empty())
            return Fail("the directory name is empty");
        arguments_.directories.emplace_back(directory);
        return true;
    }

    bool Suffix(std::string_view arg) {
        if (!IsSuffix(arg))
            return Fail("a save game is named by its one or two suffix characters, not by \"" +
                        std::string(arg) + "\"");
        // A second suffix fails, and so does one after a command flag other than --changes.
        if (suffixGiven_ || (commandGiven_ && arguments_.command != Command::Changes))
            return OnlyOne(arg);
        suffixGiven_ = true;
        arguments_.suffix = std::string(arg);
        // After --changes the command must stay Changes, with the suffix only added to it.
        if (!commandGiven_)
            arguments_.command = Command::SuffixQuests;
        return true;
    }

    // --changes takes a suffix too; every other command stands alone.
    bool SetCommand(Command command, std::string_view arg) {
        // For "3 --changes" the suffix has set SuffixQuests, which Changes then replaces while the
        // suffix stays. "3 --list" and a repeated "--list --list" both fail.
        if (commandGiven_ || (suffixGiven_ && command != Command::Changes))
            return OnlyOne(arg);
        commandGiven_ = true;
        arguments_.command = command;
        return true;
    }

    bool OnlyOne(std::string_view arg) {
        return Fail("only one of SUFFIX, --list, --sort, --changes, --help and --version, not "
                    "also " +
                    std::string(arg));
    }

    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    std::span<const std::string_view> args_;
    std::size_t next_ = 0;
    Arguments arguments_;
    // Needed beside arguments_.command, which a suffix changes too and which starts out as a valid
    // command.
    bool commandGiven_ = false;  // by a flag
    bool suffixGiven_ = false;
    bool mapScaleGiven_ = false;
    std::string error_;
};

}  // namespace

// The result owns copies of its strings, so the viewed arguments need to live only through this
// call.
std::variant<Arguments, UsageError> ParseArguments(std::span<const std::string_view> args) {
    return Parser(args).Parse();
}
