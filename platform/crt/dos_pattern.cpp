// DOS wildcard matching: '*' any run of characters, '?' exactly one, letters in either case.
#include "platform/crt/dir_search.h"

#include "platform/crt/dos_case.h"

namespace crt {

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
    // Iterative glob with one back-tracking point: the last '*' seen.
    std::size_t p = 0, n = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || (pattern[p] != '*' && SameIgnoringCase(pattern[p], name[n])))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}  // namespace crt
