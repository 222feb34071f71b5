// What --version of zarvik and zarvik-cli prints after the program's name and version, as GNU
// programs print it: the copyright and the licence. A literal, so that each program joins it
// to its first line at compile time.
#pragma once

namespace core {

#define ZARVIK_VERSION_NOTICE                                                                      \
    "Copyright (C) 2026 the Zarvik developers.\n"                                                  \
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"            \
    "This is free software: you are free to change and redistribute it.\n"                         \
    "There is NO WARRANTY, to the extent permitted by law.\n"

}  // namespace core
