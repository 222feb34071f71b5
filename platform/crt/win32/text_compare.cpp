// Text comparison in the collation of the user's locale, as lstrcmp compares.
#include "platform/crt/text_compare.h"

#include "platform/crt/win32/wide_text.h"

#include <windows.h>

namespace crt {

int CompareText(std::string_view a, std::string_view b) {
    const std::wstring first = WideFromUtf8(a);
    const std::wstring second = WideFromUtf8(b);
    // Lengths of -1: a text with an inner zero byte ends there, as in C.
    const int order = CompareStringEx(LOCALE_NAME_USER_DEFAULT, 0, first.c_str(), -1,
                                      second.c_str(), -1, nullptr, nullptr, 0);
    // CSTR_LESS_THAN, CSTR_EQUAL and CSTR_GREATER_THAN are 1, 2 and 3; a failure sorts alike.
    return order == 0 ? 0 : order - CSTR_EQUAL;
}

}  // namespace crt
