// Bytes as base64 text (RFC 4648, with padding), as a data URL holds them.
#pragma once

#include <string>
#include <string_view>

void AppendBase64(std::string_view bytes, std::string& out);
