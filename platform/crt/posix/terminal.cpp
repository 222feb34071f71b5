// Terminals told apart from files and pipes by isatty.
#include "platform/crt/terminal.h"

#include <unistd.h>

namespace crt {

bool IsTerminal(std::FILE* stream) {
    return isatty(fileno(stream)) == 1;
}

}  // namespace crt
