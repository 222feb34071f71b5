// POSIX text ends a line with a line feed alone.
#include "platform/crt/line_end.h"

namespace crt {

std::string_view LineEnd() {
    return "\n";
}

}  // namespace crt
