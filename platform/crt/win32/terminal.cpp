// A console told apart from files, pipes and the NUL device, which _isatty also counts.
#include "platform/crt/terminal.h"

#include <io.h>
#include <windows.h>

namespace crt {

bool IsTerminal(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace crt
