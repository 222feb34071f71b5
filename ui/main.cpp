// The program entry: answers --help and --version, reports a wrong call, or enters the game
// directory and runs the application with the program's own resources; the exit status is
// Run's result.
#include "core/cp1252.h"
#include "platform/crt/failure_report.h"
#include "platform/crt/program_arguments.h"
#include "platform/owl/message_box_types.h"
#include "res/program_resources.h"
#include "ui/game_directory_start.h"
#include "ui/program_arguments.h"
#include "ui/usage_error.h"
#include "ui/zarvikapp.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace core;

namespace {

int Print(std::FILE* stream, const char* text) {
    return std::fputs(text, stream) >= 0 && std::fflush(stream) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    crt::ReportFailuresAs("zarvik");
    // On Windows the narrow argv holds only what the code page can; names come as UTF-8.
    const std::vector<std::string> given = crt::ProgramArguments(argc, argv);
    const std::vector<std::string_view> args(given.begin(), given.end());
    const ProgramArguments arguments = ParseProgramArguments(args);
    switch (arguments.action) {
    case ProgramAction::PrintHelp:
        return Print(stdout, kProgramUsage);
    case ProgramAction::PrintVersion:
        return Print(stdout, kProgramVersion);
    case ProgramAction::UsageError:
        return ReportUsageError(arguments.problem);
    case ProgramAction::OpenWindow:
        break;
    }
    const GameDirectoryStart start = EnterGameDirectory(arguments.gameDirectory);
    ZarvikApp app(nullptr, &ProgramModule(), start.found);
    if (!start.problem.empty())
        app.MessageBox(nullptr, ShowableUtf8(start.problem), kGameDirectoryCaption,
                       owl::MbOk | owl::MbIconWarning);
    return app.Run();
}
