// ASCII case folding for DOS names and command words.
#include "platform/crt/dos_case.h"

#include <algorithm>

namespace crt {
namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool SameIgnoringCase(char a, char b) {
    return Upper(a) == Upper(b);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return SameIgnoringCase(x, y);
           });
}

}  // namespace crt
