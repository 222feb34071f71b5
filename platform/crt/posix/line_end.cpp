// POSIX text ends a line with a line feed alone, and its letters are UTF-8.
#include "platform/crt/line_end.h"

namespace crt {

std::string_view LineEnd() {
    return "\n";
}

bool TextFilesAreUtf8() {
    return true;
}

}  // namespace crt
