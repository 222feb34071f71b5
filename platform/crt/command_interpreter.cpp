// Carrying out the parsed COPY and DEL lines on the host file system, each step first allowed
// by CommandGoesOn.
#include "platform/crt/command_interpreter.h"

#include "platform/crt/command_line.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/dos_path.h"
#include "platform/crt/file_compare.h"
#include "platform/crt/file_copy.h"
#include "platform/crt/file_removal.h"
#include "platform/crt/host_path.h"
#include "platform/crt/system_answers.h"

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

bool FailsAt(std::string_view line, CommandPoint point, std::string_view name = {}) {
    return !CommandGoesOn(CommandEvent{line, point, name});
}

// A path's directory as the line writes it ("" for none), found on the host in any case, and
// its last component as written.
struct Place {
    std::string dosDirectory;
    fs::path directory;
    std::string name;

    std::string DosPathOf(std::string_view file) const {
        return dosDirectory.empty() ? std::string(file) : dosDirectory + "\\" + std::string(file);
    }
};

// nullopt when the directory does not exist.
std::optional<Place> PlaceOf(std::string_view dosPath) {
    const std::size_t split = dosPath.rfind('\\');
    if (split == std::string_view::npos)
        return Place{"", ".", std::string(dosPath)};
    const std::string dosDirectory(dosPath.substr(0, split));
    const std::string name(dosPath.substr(split + 1));
    if (dosDirectory == ".")
        return Place{dosDirectory, ".", name};
    if (auto resolved = ResolveDosPath(dosDirectory))
        return Place{dosDirectory, std::move(*resolved), name};
    return std::nullopt;
}

// What a failing line tells its caller.
class Outcome {
public:
    explicit Outcome(CommandFault* fault) : fault_(fault) {}

    int Failed(FileFault why, std::string file = {}, std::string copy = {}) const {
        if (fault_)
            *fault_ = {why, std::move(file), std::move(copy)};
        return kFailure;
    }

private:
    CommandFault* fault_;
};

// Every copy of a line at once; CommandGoesOn is asked before each file is copied and before each
// complete copy takes its name. `dosSources` and `dosCopies` name them for a fault.
int Copy(std::string_view line, std::span<const FileCopy> copies,
         std::span<const std::string> dosSources, std::span<const std::string> dosCopies,
         const Outcome& outcome) {
    const CopyOutcome copied = CopyKeepingTimes(copies, [&](CopyStep step, const fs::path& target) {
        const std::string name = NameOf(target);
        return !FailsAt(line, step == CopyStep::Copy ? CommandPoint::File : CommandPoint::Rename,
                        name);
    });
    if (copied.fault == FileFault::None)
        return kSuccess;
    const std::size_t at = std::min(copied.stoppedAt, copies.size() - 1);
    return outcome.Failed(copied.fault, dosSources[at], dosCopies[at]);
}

int CopyHere(std::string_view line, std::string_view pattern, const Outcome& outcome) {
    const std::optional<Place> place = PlaceOf(pattern);
    if (!place)
        return outcome.Failed(FileFault::Missing, std::string(pattern));
    const std::vector<FoundFile> files = FindFiles(pattern);
    if (files.empty())
        return outcome.Failed(FileFault::Missing, std::string(pattern));
    std::vector<FileCopy> copies;
    std::vector<std::string> dosSources;
    std::vector<std::string> dosCopies;
    for (const FoundFile& file : files) {
        copies.push_back(
            {place->directory / HostPath(file.name), fs::path(".") / HostPath(file.name)});
        dosSources.push_back(place->DosPathOf(file.name));
        dosCopies.push_back(".\\" + file.name);
    }
    return Copy(line, copies, dosSources, dosCopies, outcome);
}

int CopyFile(std::string_view line, std::string_view from, std::string_view to,
             const Outcome& outcome) {
    const std::optional<fs::path> source = ResolveDosPath(from);
    const std::optional<Place> target = PlaceOf(to);
    if (!source || !target)
        return outcome.Failed(FileFault::Missing, std::string(from), std::string(to));
    const FileCopy copy{*source, target->directory / HostPath(target->name)};
    const std::string dosSource(from);
    const std::string dosCopy(to);
    return Copy(line, {&copy, 1}, {&dosSource, 1}, {&dosCopy, 1}, outcome);
}

CheckedFile* CheckedAs(std::span<CheckedFile> checked, const std::string& name) {
    const auto found = std::find_if(checked.begin(), checked.end(),
                                    [&](const CheckedFile& known) { return known.name == name; });
    return found == checked.end() ? nullptr : &*found;
}

// The recorded file, deleted only while it still holds the bytes of its copy where one is named.
FileFault RemoveChecked(const fs::path& path, const CheckedFile* known) {
    if (!known)
        return FileFault::Changed;
    if (!known->copy.empty()) {
        const std::optional<fs::path> copy = ResolveDosPath(known->copy);
        if (!copy || !SameHostBytes(path, *copy))
            return FileFault::Changed;
    }
    return RemoveHostFileIfUnchanged(path, known->identity);
}

// Without a list every match goes, as DOS DEL does; with one, only the matches it names, each as
// it stands the moment before it would go, not as the search first saw it: the game may have
// rewritten it since.
int Delete(std::string_view line, std::string_view pattern,
           std::optional<std::span<CheckedFile>> checked, const Outcome& outcome) {
    const std::optional<Place> place = PlaceOf(pattern);
    if (!place)
        return outcome.Failed(FileFault::Missing, std::string(pattern));
    for (const FoundFile& file : FindFiles(pattern)) {
        const std::string dosPath = place->DosPathOf(file.name);
        if (FailsAt(line, CommandPoint::File, file.name))
            return outcome.Failed(FileFault::Failed, dosPath);
        const fs::path path = place->directory / HostPath(file.name);
        if (checked) {
            CheckedFile* known = CheckedAs(*checked, file.name);
            const FileFault fault = RemoveChecked(path, known);
            if (fault != FileFault::None)
                return outcome.Failed(fault, dosPath);
            known->deleted = true;
            continue;
        }
        std::error_code error;
        if (!fs::remove(path, error) && error)
            return outcome.Failed(FileFault::Failed, dosPath);
    }
    return kSuccess;
}

int Run(std::string_view line, std::optional<std::span<CheckedFile>> checked, CommandFault* fault) {
    const Outcome outcome(fault);
    if (FailsAt(line, CommandPoint::Line))
        return outcome.Failed(FileFault::NotRun);
    const std::optional<CommandLine> command = ParseCommandLine(line);
    if (!command)
        return outcome.Failed(FileFault::NotRun);
    switch (command->verb) {
    case CommandLine::Verb::CopyHere:
        return CopyHere(line, command->source, outcome);
    case CommandLine::Verb::CopyFile:
        return CopyFile(line, command->source, command->target, outcome);
    case CommandLine::Verb::Delete:
        return Delete(line, command->source, checked, outcome);
    }
    return outcome.Failed(FileFault::NotRun);
}

}  // namespace

int RunCommandLine(std::string_view line, CommandFault* fault) {
    return Run(line, std::nullopt, fault);
}

int RunCommandLine(std::string_view line, std::span<CheckedFile> checked, CommandFault* fault) {
    return Run(line, checked, fault);
}

void RemoveLeftoverCopies(std::string_view dosDirectory) {
    if (const std::optional<fs::path> directory = ResolveDosDirectory(dosDirectory))
        RemoveLeftoverTemporaries(*directory);
}

}  // namespace crt
