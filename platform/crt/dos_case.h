// Letter case as DOS ignores it in names and command words: A to Z match a to z.
#pragma once

#include <string_view>

namespace crt {

// Only ASCII letters fold, whatever the locale, so both programs match names alike.
bool SameIgnoringCase(char a, char b);
bool SameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace crt
