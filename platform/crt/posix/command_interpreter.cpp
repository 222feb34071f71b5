// Carrying out the parsed COPY and DEL lines on the host file system, with the test seam.
#include "platform/crt/command_interpreter.h"

#include "platform/crt/command_line.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/dos_path.h"
#include "platform/crt/posix/file_copy.h"

#include <cerrno>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace crt {
namespace {

// Carries out one DOS command line on the host file system and answers 0 for success or 1 for
// failure. RunCommandLine parses the line and hands it to one of three handlers: CopyHere and
// Delete expand a pattern through FindMatches, while CopyFile resolves two single names, and both
// copies end in CopyOne. CopyHere and Delete go file by file and stop at the first failure,
// leaving files already copied or deleted as they are. A fault function in one shared static can
// force a failure at each stage.
constexpr int kSuccess = 0;
constexpr int kFailure = 1;

std::function<bool(const CommandEvent&)>& Fault() {
    static std::function<bool(const CommandEvent&)> fault;
    return fault;
}

bool FailsAt(std::string_view line, CommandPoint point, std::string_view name = {}) {
    // With no fault function set this is false, so normal runs pass every check.
    return Fault() && Fault()(CommandEvent{line, point, name});
}

// The matches of a pattern, with the host directory they stand in.
struct Matches {
    std::filesystem::path directory;
    std::vector<FoundFile> files;
};

// nullopt when the pattern's directory does not exist.
std::optional<Matches> FindMatches(std::string_view pattern) {
    // SAVE\*.DAT splits into the directory SAVE; *.DAT has no backslash and gets ".", which needs
    // no resolving.
    const std::size_t split = pattern.rfind('\\');
    const std::string_view directory =
        split == std::string_view::npos ? std::string_view(".") : pattern.substr(0, split);
    Matches matches;
    if (directory == ".") {
        matches.directory = ".";
    } else if (auto resolved = ResolveDosPath(directory)) {
        matches.directory = std::move(*resolved);
    } else {
        return std::nullopt;
    }
    // An existing directory without matches gives an empty list, not nullopt: CopyHere fails on
    // it, Delete succeeds.
    matches.files = FindFiles(pattern);
    return matches;
}

std::string Upper(std::string_view name) {
    std::string upper(name);
    // The cast matters because toupper is undefined for negative values, which bytes above 127 can
    // be where char is signed.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// DOS knows no two names that differ only in case; copied into one directory, the second
// would overwrite the first.
bool NamesCollide(const std::vector<FoundFile>& files) {
    std::vector<std::string> names;
    for (const FoundFile& file : files)
        names.push_back(Upper(file.name));
    // Sorting puts equal names side by side: Save.1 and SAVE.1 both become SAVE.1, and
    // adjacent_find reports them.
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
}

bool CopyOne(std::string_view line, const std::filesystem::path& source,
             const std::filesystem::path& target, std::string_view name) {
    if (FailsAt(line, CommandPoint::File, name))
        return false;
    // The answer is negated because the copy asks whether it may rename, while FailsAt tells
    // whether to fail.
    return CopyKeepingTime(source, target,
                           [&] { return !FailsAt(line, CommandPoint::Rename, name); });
}

int CopyHere(std::string_view line, std::string_view pattern) {
    const std::optional<Matches> matches = FindMatches(pattern);
    // Collisions are checked before the first copy, so a refused set leaves no file behind.
    if (!matches || matches->files.empty() || NamesCollide(matches->files))
        return kFailure;
    for (const FoundFile& file : matches->files) {
        const std::optional<std::filesystem::path> target = ResolveDosTarget(".\\" + file.name);
        if (!target || !CopyOne(line, matches->directory / file.name, *target, file.name))
            return kFailure;
    }
    return kSuccess;
}

int CopyFile(std::string_view line, std::string_view from, std::string_view to) {
    const std::optional<std::filesystem::path> source = ResolveDosPath(from);
    const std::optional<std::filesystem::path> target = ResolveDosTarget(to);
    if (!source || !target)
        return kFailure;
    return CopyOne(line, *source, *target, target->filename().string()) ? kSuccess : kFailure;
}

int Delete(std::string_view line, std::string_view pattern) {
    const std::optional<Matches> matches = FindMatches(pattern);
    if (!matches)
        return kFailure;
    for (const FoundFile& file : matches->files) {
        if (FailsAt(line, CommandPoint::File, file.name))
            return kFailure;
        const std::filesystem::path path = matches->directory / file.name;
        // A file that vanished between the listing and this call counts as deleted.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            return kFailure;
    }
    return kSuccess;
}

}  // namespace

int RunCommandLine(std::string_view line) {
    // Asked before parsing, so a fault can hit even a line that would not parse.
    if (FailsAt(line, CommandPoint::Line))
        return kFailure;
    const std::optional<CommandLine> command = ParseCommandLine(line);
    if (!command)
        return kFailure;
    switch (command->verb) {
    case CommandLine::Verb::CopyHere:
        return CopyHere(line, command->source);
    case CommandLine::Verb::CopyFile:
        return CopyFile(line, command->source, command->target);
    case CommandLine::Verb::Delete:
        return Delete(line, command->source);
    }
    return kFailure;
}

// An empty function switches the faults off again.
void SetCommandFaultForTests(std::function<bool(const CommandEvent&)> fails) {
    Fault() = std::move(fails);
}

}  // namespace crt
