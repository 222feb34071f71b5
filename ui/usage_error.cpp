// A wrong call on standard error, and in a box where a window program has no console.
#include "ui/usage_error.h"

#include "core/cp1252.h"
#include "platform/owl/application.h"
#include "platform/owl/message_box_types.h"
#include "ui/program_arguments.h"

#include <cstdio>

using namespace core;

namespace {

constexpr int kUsageStatus = 2;
constexpr const char* kCaption = "Zarvik";

}  // namespace

std::string UsageErrorBoxText(const std::string& problem) {
    return "Zarvik cannot take this command line: " + problem + ".\n\n" + kProgramUsage;
}

int ReportUsageError(const std::string& problem) {
    std::fprintf(stderr, "zarvik: %s\nTry 'zarvik --help'.\n", problem.c_str());
    if (!TApplication::StandardErrorIsSeen()) {
        const TApplication app;
        app.MessageBox(nullptr, ShowableUtf8(UsageErrorBoxText(problem)), kCaption,
                       owl::MbOk | owl::MbIconWarning);
    }
    return kUsageStatus;
}
