// zarvik-cli: the quest lists and save games of a Darklands game directory, in a terminal.
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/line_output.h"
#include "platform/crt/failure_report.h"
#include "platform/crt/program_arguments.h"
#include "platform/crt/standard_streams.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

int main(int argc, char** argv) {
    crt::ReportFailuresAs("zarvik-cli");
    // The same bytes on every system: the quest list and its line ends as written.
    crt::MakeStandardStreamsBinary();
    const std::vector<std::string> arguments = crt::ProgramArguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    const auto parsed = ParseArguments(args);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        WriteMessage(stderr, error->message + "\nTry 'zarvik-cli --help'.");
        return kUsage;
    }
    return RunCommand(std::get<Arguments>(parsed), stdout, stderr);
}
