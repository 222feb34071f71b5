// Resource names and ids as the module's tables spell them.
#include "platform/owl/win32/resource_name.h"

#include "platform/owl/win32/win32_text.h"

#include <charconv>
#include <cstring>

ResourceName::ResourceName(const char* path) {
    const std::size_t length = std::strlen(path);
    unsigned id = 0;
    const auto [end, error] = std::from_chars(path + 1, path + length, id);
    // "#201" becomes id 201, while "#0", "#70000" and "#12x" are kept as names. Id stays 0 for a
    // name, which is how Get tells them apart.
    if (length > 1 && path[0] == '#' && error == std::errc() && end == path + length && id > 0 &&
        id <= 0xFFFF)
        Id = static_cast<WORD>(id);
    else
        Name = WideFromCp1252(path);
}
