// Windows text ends a line with a carriage return and a line feed.
#include "platform/crt/line_end.h"

namespace crt {

std::string_view LineEnd() {
    return "\r\n";
}

}  // namespace crt
