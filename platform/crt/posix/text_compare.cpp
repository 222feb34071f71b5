// Text comparison by the collation of the user's locale (LC_COLLATE), or byte order without one.
#include "platform/crt/text_compare.h"

#include <clocale>
#include <cstring>
#include <locale.h>
#include <string>

namespace crt {
namespace {

// Made once; a system without the user's locale installed sorts in the C locale's byte order.
locale_t UserCollation() {
    static const locale_t collation = [] {
        locale_t user = newlocale(LC_COLLATE_MASK, "", static_cast<locale_t>(0));
        return user != static_cast<locale_t>(0)
                   ? user
                   : newlocale(LC_COLLATE_MASK, "C", static_cast<locale_t>(0));
    }();
    return collation;
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    // strcoll_l needs terminated texts; a text with an inner zero byte ends there, as in C.
    const std::string first(a);
    const std::string second(b);
    const locale_t collation = UserCollation();
    if (collation == static_cast<locale_t>(0))
        return std::strcmp(first.c_str(), second.c_str());
    return strcoll_l(first.c_str(), second.c_str(), collation);
}

}  // namespace crt
