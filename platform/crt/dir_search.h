// Directory search over DOS patterns such as ".\SAVES\DKSAVE*.SAV", as the game's DOS tools see it.
#pragma once

#include "platform/crt/dos_stamp.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace crt {

// A last-write time at the full resolution the file system keeps (a nanosecond on Linux, 100
// on Windows), as the system clock counts: since 1970, UTC.
using WriteTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds>;

struct FoundFile {
    std::string name;  // as the file system spells it, without the directory
    DosStamp stamp;    // last-write time in local time
    std::uint64_t size = 0;
    WriteTime writeTime{};  // the same last-write time whole: it orders two of one stamp
};

// Plain files (no directories, dot-files or symbolic links) whose names match the last
// component of the pattern, '*' and '?' matched case-insensitively as DOS does, in the order
// the directory yields them. The directory part is resolved below the current directory,
// case-insensitively; a missing directory gives no match.
std::vector<FoundFile> FindFiles(std::string_view dosPattern);

// True when name matches a DOS wildcard pattern ('*' and '?', letters in either case).
bool MatchesDosPattern(std::string_view pattern, std::string_view name);

}  // namespace crt
