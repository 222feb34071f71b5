// The temporaries' names, made and recognised in one place for every system.
#include "platform/crt/copy_temporary.h"

namespace crt {
namespace {

// Builds a temporary's name from a stem, two base-36 digits and an extension, and recognises one
// by the same three constants.
constexpr std::string_view kStem = "ZARVIK";
constexpr std::string_view kExtension = ".TMP";
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::string CopyTemporaryName(int number) {
    std::string name(kStem);
    // Number 47 gives digits 1 and 11, so the name is ZARVIK1B.TMP.
    name += kDigits[static_cast<std::size_t>(number / 36 % 36)];
    name += kDigits[static_cast<std::size_t>(number % 36)];
    name += kExtension;
    return name;
}

bool IsCopyTemporaryName(std::string_view name) {
    // The length is tested first, so both digit positions exist when they are read.
    return name.size() == kStem.size() + 2 + kExtension.size() && name.starts_with(kStem) &&
           name.ends_with(kExtension) && kDigits.find(name[kStem.size()]) != kDigits.npos &&
           kDigits.find(name[kStem.size() + 1]) != kDigits.npos;
}

}  // namespace crt
