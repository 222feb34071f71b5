// A Windows program's command line taken apart into its arguments, as the system's C run-time
// does, but for one mistake that players make.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crt {

// The arguments after the program's name, in the line's own text (UTF-8 here). Blanks and tabs
// part arguments outside quotes; 2n backslashes before a quote give n and the quote opens or
// closes, 2n+1 give n and a quote of the argument; other backslashes stand as they are. A
// Windows name holds no quote, so a quoted name that ends in a backslash ("C:\GOG
// Games\Darklands\") is taken as it was meant: a quote that ends an argument closes it, and
// the backslash before it stays.
std::vector<std::string> SplitWindowsCommandLine(std::string_view line);

}  // namespace crt
