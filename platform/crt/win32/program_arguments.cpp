// The arguments from the wide command line, turned to UTF-8 and split as the C run-time splits
// them, a quoted folder that ends in a backslash taken whole.
#include "platform/crt/program_arguments.h"

#include "platform/crt/win32/wide_text.h"
#include "platform/crt/windows_command_line.h"

#include <windows.h>

namespace crt {

std::vector<std::string> ProgramArguments(int, char**) {
    return SplitWindowsCommandLine(Utf8FromWide(GetCommandLineW()));
}

}  // namespace crt
