// The arguments from the wide command line, split as the system splits it and turned to UTF-8.
#include "platform/crt/program_arguments.h"

#include "platform/crt/win32/wide_text.h"

#include <windows.h>

#include <shellapi.h>

namespace crt {

std::vector<std::string> ProgramArguments(int, char**) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace crt
