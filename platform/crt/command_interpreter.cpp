// Carrying out the parsed COPY and DEL lines on the host file system, with the test seam.
#include "platform/crt/command_interpreter.h"

#include "platform/crt/command_line.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/dos_path.h"
#include "platform/crt/file_copy.h"
#include "platform/crt/host_path.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace crt {
namespace {

namespace fs = std::filesystem;

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

std::function<bool(const CommandEvent&)>& Fault() {
    static std::function<bool(const CommandEvent&)> fault;
    return fault;
}

bool FailsAt(std::string_view line, CommandPoint point, std::string_view name = {}) {
    return Fault() && Fault()(CommandEvent{line, point, name});
}

// A path's directory, found on the host in any case, and its last component as written.
struct Place {
    fs::path directory;
    std::string name;
};

// nullopt when the directory does not exist.
std::optional<Place> PlaceOf(std::string_view dosPath) {
    const std::size_t split = dosPath.rfind('\\');
    if (split == std::string_view::npos)
        return Place{".", std::string(dosPath)};
    const std::string_view directory = dosPath.substr(0, split);
    const std::string name(dosPath.substr(split + 1));
    if (directory == ".")
        return Place{".", name};
    if (auto resolved = ResolveDosPath(directory))
        return Place{std::move(*resolved), name};
    return std::nullopt;
}

// Every copy of a line at once; the seam is asked before each file is copied and before each
// complete copy takes its name.
bool Copy(std::string_view line, std::span<const FileCopy> copies) {
    return CopyKeepingTimes(copies, [&](CopyStep step, const fs::path& target) {
        const std::string name = NameOf(target);
        return !FailsAt(line, step == CopyStep::Copy ? CommandPoint::File : CommandPoint::Rename,
                        name);
    });
}

int CopyHere(std::string_view line, std::string_view pattern) {
    const std::optional<Place> place = PlaceOf(pattern);
    if (!place)
        return kFailure;
    const std::vector<FoundFile> files = FindFiles(pattern);
    if (files.empty())
        return kFailure;
    std::vector<FileCopy> copies;
    for (const FoundFile& file : files)
        copies.push_back(
            {place->directory / HostPath(file.name), fs::path(".") / HostPath(file.name)});
    return Copy(line, copies) ? kSuccess : kFailure;
}

int CopyFile(std::string_view line, std::string_view from, std::string_view to) {
    const std::optional<fs::path> source = ResolveDosPath(from);
    const std::optional<Place> target = PlaceOf(to);
    if (!source || !target)
        return kFailure;
    const FileCopy copy{*source, target->directory / HostPath(target->name)};
    return Copy(line, {&copy, 1}) ? kSuccess : kFailure;
}

// The file as it stands the moment before it would go, not as the search first saw it: the game
// may have rewritten it since.
bool StandsAsChecked(std::string_view pattern, const std::string& name,
                     std::span<const FoundFile> checked) {
    const std::string exactly = std::string(pattern.substr(0, pattern.rfind('\\') + 1)) + name;
    for (const FoundFile& now : FindFiles(exactly))
        if (now.name == name)
            return std::any_of(checked.begin(), checked.end(), [&](const FoundFile& known) {
                return known.name == name && known.size == now.size && known.stamp == now.stamp;
            });
    return false;
}

// Without a list every match goes, as DOS DEL does; with one, only the matches it names.
int Delete(std::string_view line, std::string_view pattern,
           std::optional<std::span<const FoundFile>> checked) {
    const std::optional<Place> place = PlaceOf(pattern);
    if (!place)
        return kFailure;
    int result = kSuccess;
    for (const FoundFile& file : FindFiles(pattern)) {
        if (FailsAt(line, CommandPoint::File, file.name))
            return kFailure;
        if (checked && !StandsAsChecked(pattern, file.name, *checked)) {
            result = kFailure;
            continue;
        }
        const fs::path path = place->directory / HostPath(file.name);
        std::error_code error;
        if (!fs::remove(path, error) && error)
            return kFailure;
    }
    return result;
}

int Run(std::string_view line, std::optional<std::span<const FoundFile>> checked) {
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
        return Delete(line, command->source, checked);
    }
    return kFailure;
}

}  // namespace

int RunCommandLine(std::string_view line) {
    return Run(line, std::nullopt);
}

int RunCommandLine(std::string_view line, std::span<const FoundFile> checked) {
    return Run(line, checked);
}

void RemoveLeftoverCopies(std::string_view dosDirectory) {
    if (const std::optional<fs::path> directory = ResolveDosDirectory(dosDirectory))
        RemoveLeftoverTemporaries(*directory);
}

void SetCommandFaultForTests(std::function<bool(const CommandEvent&)> fails) {
    Fault() = std::move(fails);
}

}  // namespace crt
