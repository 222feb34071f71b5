// How this operating system writes text: the line end of text files and the clipboard, and
// whether its text files are UTF-8 or in the Windows code page.
#pragma once

#include <string_view>

namespace crt {

std::string_view LineEnd();
bool TextFilesAreUtf8();

}  // namespace crt
