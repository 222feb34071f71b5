// The atomic write's temporary names, made and recognised in one place for every system.
#include "platform/crt/save_temporary.h"

#include <charconv>

namespace crt {
namespace {

constexpr std::string_view kStart = ".zarvik-save-";

// A decimal number as SaveTemporaryName writes one: digits only, no leading zero, no sign.
std::optional<unsigned long> NumberAt(std::string_view digits) {
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::string SaveTemporaryName(unsigned long processId, int attempt) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely on a chain of operator+.
    std::string name(kStart);
    name += std::to_string(processId);
    name += '-';
    name += std::to_string(attempt);
    return name;
}

std::optional<unsigned long> SaveTemporaryOwner(std::string_view name) {
    if (!name.starts_with(kStart))
        return std::nullopt;
    name.remove_prefix(kStart.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto process = NumberAt(name.substr(0, dash));
    const auto attempt = NumberAt(name.substr(dash + 1));
    // No process that writes has the number 0.
    if (!process || *process == 0 || !attempt ||
        *attempt >= static_cast<unsigned long>(kSaveTemporaryAttempts))
        return std::nullopt;
    return process;
}

}  // namespace crt
