// Windows text ends a line with a carriage return and a line feed; its letters are those of
// the Windows code page.
#include "platform/crt/line_end.h"

namespace crt {

std::string_view LineEnd() {
    return "\r\n";
}

bool TextFilesAreUtf8() {
    return false;
}

}  // namespace crt
