// Parsing of zarvik-cli's command line; a command is a flag in kCommandFlags or a suffix.
#include "cli/arguments.h"

#include <array>
#include <optional>
#include <utility>

const char* const kUsageText =
    "Usage: zarvik-cli [-C DIR] [--raw | --json] [--order ORDER] [SUFFIX | --list]\n"
    "       zarvik-cli [-C DIR] [--raw | --json] --changes [SUFFIX]\n"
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
    "  -C, --directory DIR  change to DIR first; -CDIR and --directory=DIR as well\n"
    "  -h, --help           show this text\n"
    "  -V, --version        show the version\n";

namespace {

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

// A save game's suffix is one or two characters of its file name, never part of a path.
bool IsSuffix(std::string_view arg) {
    return !arg.empty() && arg.size() <= 2 && arg.find_first_of("\\/") == std::string_view::npos;
}

class Parser {
public:
    explicit Parser(std::span<const std::string_view> args) : args_(args) {}

    std::variant<Arguments, UsageError> Parse() {
        bool optionsEnded = false;
        for (next_ = 0; next_ < args_.size();) {
            const std::string_view arg = args_[next_++];
            const bool isOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
            if (isOption && arg == "--")
                optionsEnded = true;
            else if (isOption && !Option(arg))
                return UsageError{error_};
            else if (!isOption && !Suffix(arg))
                return UsageError{error_};
        }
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
        if (arg == "-C" || arg == "--directory")
            return Directory(arg);
        if (arg == "--order")
            return next_ < args_.size() ? Order(args_[next_++])
                                        : Fail("--order needs due, near or game");
        if (arg.starts_with("--order="))
            return Order(arg.substr(arg.find('=') + 1));
        if (arg.starts_with("--directory="))
            return AddDirectory(arg.substr(arg.find('=') + 1));
        if (arg.starts_with("-C") && !arg.starts_with("--"))
            return AddDirectory(arg.substr(2));
        if (const auto command = CommandFlag(arg))
            return SetCommand(*command, arg);
        return Fail("unknown option " + std::string(arg));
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
        if (arguments_.order && arguments_.command != Command::NewestQuests &&
            arguments_.command != Command::SuffixQuests)
            return Fail("--order goes with a quest list only");
        return true;
    }

    bool Order(std::string_view word) {
        arguments_.order = core::OrderOfWord(word);
        if (!arguments_.order)
            return Fail("--order is due, near or game, not \"" + std::string(word) + "\"");
        return true;
    }

    bool Directory(std::string_view option) {
        if (next_ == args_.size())
            return Fail(std::string(option) + " needs a directory");
        return AddDirectory(args_[next_++]);
    }

    bool AddDirectory(std::string_view directory) {
        if (directory.empty())
            return Fail("the directory name is empty");
        arguments_.directories.emplace_back(directory);
        return true;
    }

    bool Suffix(std::string_view arg) {
        if (!IsSuffix(arg))
            return Fail("a save game is named by its one or two suffix characters, not by \"" +
                        std::string(arg) + "\"");
        if (suffixGiven_ || (commandGiven_ && arguments_.command != Command::Changes))
            return OnlyOne(arg);
        suffixGiven_ = true;
        arguments_.suffix = std::string(arg);
        if (!commandGiven_)
            arguments_.command = Command::SuffixQuests;
        return true;
    }

    // --changes takes a suffix too; every other command stands alone.
    bool SetCommand(Command command, std::string_view arg) {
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
    bool commandGiven_ = false;  // by a flag
    bool suffixGiven_ = false;
    std::string error_;
};

}  // namespace

std::variant<Arguments, UsageError> ParseArguments(std::span<const std::string_view> args) {
    return Parser(args).Parse();
}
