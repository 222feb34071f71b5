// The 8.3 name rule of DOS, over the characters its file names may hold.
#include "core/dos_file_name.h"

namespace core {

namespace {

constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";
constexpr std::size_t kBaseLimit = 8;
constexpr std::size_t kExtensionLimit = 3;

// The ranges are spelt out, so the answer does not depend on the locale, and a byte from 0x80 up
// is refused.
bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kPunctuation.find(c) != std::string_view::npos;
}

// An empty part passes: "README." is accepted with its empty extension, while the caller itself
// refuses an empty base.
bool IsNamePart(std::string_view part, std::size_t limit) {
    if (part.size() > limit)
        return false;
    for (char c : part)
        if (!IsNameCharacter(c))
            return false;
    return true;
}

}  // namespace

// Splits at the first full stop, so "A.B.C" leaves the extension "B.C", whose full stop is no name
// character.
bool IsDosFileName(std::string_view name) {
    const std::size_t stop = name.find('.');
    const std::string_view base = name.substr(0, stop);
    const std::string_view extension =
        stop == std::string_view::npos ? std::string_view() : name.substr(stop + 1);
    return !base.empty() && IsNamePart(base, kBaseLimit) && IsNamePart(extension, kExtensionLimit);
}

}  // namespace core
