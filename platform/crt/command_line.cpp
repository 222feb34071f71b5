// Taking the sorter's COPY and DEL lines apart; a line that does not fit is refused whole.
#include "platform/crt/command_line.h"

#include "platform/crt/dos_case.h"

#include <algorithm>
#include <vector>

namespace crt {
namespace {

// Cuts a line into words at blanks, then matches the words against three fixed shapes, checking
// each path before it is accepted. The words are views into the caller's line; they are copied
// into strings only when a shape fits, so the result does not need the line to stay alive.
std::vector<std::string_view> SplitAtBlanks(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != text.npos;
}

// A path below the current directory: relative components separated by '\', wildcards only
// in the last. '/' would be a switch, ':' a drive, '<' '>' '|' '"' redirection or quoting.
bool IsRelativePath(std::string_view path, bool wildcardsAllowed) {
    if (path.empty() || path.find_first_of("/:<>|\"") != path.npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        const std::string_view component = path.substr(start, end - start);
        const bool last = end == path.size();
        // An empty component means a leading, doubled or trailing '\': for "SAVES\" the last pass
        // starts at 6, the path's size, and finds nothing there. A single "." passes, so
        // ".\SAVES\*.SAV" is accepted.
        if (component.empty() || component == ".." || (HasWildcard(component) && !last))
            return false;
        if (last)
            return wildcardsAllowed || !HasWildcard(component);
        start = end + 1;
    }
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(std::string_view line) {
    const std::vector<std::string_view> words = SplitAtBlanks(line);
    if (words.size() < 4 || words[words.size() - 2] != ">" ||
        !SameIgnoringCase(words[words.size() - 1], "NUL"))
        return std::nullopt;
    // The verb, ">" and NUL are the three words that are not operands: "COPY A.SAV B.SAV > NUL"
    // has five words, so two operands. The size check above leaves at least one, so words[1]
    // exists. ">NUL" without a blank is one word and is refused.
    const std::size_t operands = words.size() - 3;
    const std::string_view first = words[1];

    if (SameIgnoringCase(words[0], "COPY") && operands == 1 && IsRelativePath(first, true))
        return CommandLine{CommandLine::Verb::CopyHere, std::string(first), {}};
    if (SameIgnoringCase(words[0], "COPY") && operands == 2 && IsRelativePath(first, false) &&
        IsRelativePath(words[2], false))
        return CommandLine{CommandLine::Verb::CopyFile, std::string(first), std::string(words[2])};
    if (SameIgnoringCase(words[0], "DEL") && operands == 1 && IsRelativePath(first, true))
        return CommandLine{CommandLine::Verb::Delete, std::string(first), {}};
    return std::nullopt;
}

}  // namespace crt
