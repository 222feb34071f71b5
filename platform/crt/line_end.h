// The line end that text files and the clipboard use on this operating system.
#pragma once

#include <string_view>

namespace crt {

std::string_view LineEnd();

}  // namespace crt
