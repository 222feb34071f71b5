// The command lines that the command interpreter understands, taken apart before anything runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crt {

struct CommandLine {
    enum class Verb {
        CopyHere,  // COPY <pattern> > NUL: every match into the current directory, own name
        CopyFile,  // COPY <file> <file> > NUL: one file
        Delete,    // DEL <pattern> > NUL: every match
    };
    Verb verb = Verb::CopyHere;
    std::string source;  // the pattern of CopyHere and Delete
    std::string target;  // CopyFile only

    friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// nullopt for anything else: another command or form, a switch, a redirection other than
// "> NUL", or a path that is absolute, names a drive or climbs out with "..".
std::optional<CommandLine> ParseCommandLine(std::string_view line);

}  // namespace crt
