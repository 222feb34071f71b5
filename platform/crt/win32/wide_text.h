// The UTF-8 names and paths of the core as the UTF-16 of the wide Windows API, and back.
#pragma once

#include <string>
#include <string_view>

namespace crt {

// Invalid UTF-8 becomes U+FFFD, so a damaged name still names no other file by accident.
std::wstring WideFromUtf8(std::string_view text);

std::string Utf8FromWide(std::wstring_view text);

}  // namespace crt
