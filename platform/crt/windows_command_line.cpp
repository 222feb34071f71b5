// The C run-time's rules for a command line, with a closing quote that a backslash cannot hide.
#include "platform/crt/windows_command_line.h"

namespace crt {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The program's name ends at its closing quote, or unquoted at the first blank; backslashes
// are part of it.
std::size_t AfterProgramName(std::string_view line) {
    if (!line.empty() && line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        return close == std::string_view::npos ? line.size() : close + 1;
    }
    std::size_t at = 0;
    while (at < line.size() && !IsBlank(line[at]))
        ++at;
    return at;
}

}  // namespace

std::vector<std::string> SplitWindowsCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    std::string argument;
    bool inArgument = false, quoted = false;
    for (std::size_t at = AfterProgramName(line); at < line.size();) {
        const char c = line[at];
        if (IsBlank(c) && !quoted) {
            if (inArgument)
                arguments.push_back(std::move(argument));
            argument.clear();
            inArgument = false;
            ++at;
            continue;
        }
        inArgument = true;
        if (c == '\\') {
            std::size_t run = 0;
            while (at + run < line.size() && line[at + run] == '\\')
                ++run;
            at += run;
            const bool beforeQuote = at < line.size() && line[at] == '"';
            const bool endsArgument =
                beforeQuote && (at + 1 == line.size() || IsBlank(line[at + 1]));
            if (!beforeQuote) {
                argument.append(run, '\\');
            } else if (run % 2 == 0 || (quoted && endsArgument)) {
                argument.append((run + 1) / 2, '\\');  // the quote opens or closes
            } else {
                argument.append(run / 2, '\\');
                argument.push_back('"');
                ++at;
            }
        } else if (c == '"') {
            const bool doubled = quoted && at + 1 < line.size() && line[at + 1] == '"';
            if (doubled)
                argument.push_back('"');  // "" inside quotes: a quote, still quoted
            else
                quoted = !quoted;
            at += doubled ? 2 : 1;
        } else {
            argument.push_back(c);
            ++at;
        }
    }
    if (inArgument)
        arguments.push_back(std::move(argument));
    return arguments;
}

}  // namespace crt
