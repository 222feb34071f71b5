// Arbitrary patterns and names for the DOS wildcard matcher, held against a plain recursive
// reading of the rules: "*" any run of characters, "?" exactly one, ASCII letters in any case.
#include "fuzz/require.h"
#include "platform/crt/dir_search.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Memoised over (pattern position, name position), so long inputs stay quick.
class Reference {
public:
    Reference(std::string_view pattern, std::string_view name)
        : pattern_(pattern), name_(name), seen_((pattern.size() + 1) * (name.size() + 1), -1) {}

    bool Matches(std::size_t p = 0, std::size_t n = 0) {
        signed char& known = seen_[p * (name_.size() + 1) + n];
        if (known < 0)
            known = Decide(p, n) ? 1 : 0;
        return known == 1;
    }

private:
    bool Decide(std::size_t p, std::size_t n) {
        if (p == pattern_.size())
            return n == name_.size();
        if (pattern_[p] == '*')
            return Matches(p + 1, n) || (n < name_.size() && Matches(p, n + 1));
        return n < name_.size() && (pattern_[p] == '?' || Upper(pattern_[p]) == Upper(name_[n])) &&
               Matches(p + 1, n + 1);
    }

    std::string_view pattern_;
    std::string_view name_;
    std::vector<signed char> seen_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte tells how much of the rest is the pattern; the name follows it.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t length = input.empty() ? 0 : std::min<std::size_t>(data[0], size - 1);
    const std::string_view pattern = input.substr(input.empty() ? 0 : 1, length);
    const std::string_view name = input.substr(std::min(size, 1 + length));
    Require(crt::MatchesDosPattern(pattern, name) == Reference(pattern, name).Matches());
    return 0;
}
