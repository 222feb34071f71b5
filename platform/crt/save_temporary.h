// The names of the atomic write's temporary files, which a later run knows as leftovers of a
// write that was cut off.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crt {

// Attempts at a free temporary name beside one target, each under a number of its own.
constexpr int kSaveTemporaryAttempts = 100;

// ".zarvik-save-PROCESS-ATTEMPT": hidden, unique to the writing process and its attempt, and
// short whatever the target's name, so a name of the longest length still leaves room for it.
std::string SaveTemporaryName(unsigned long processId, int attempt);

// The process that wrote a temporary named exactly so; nullopt for every other name.
std::optional<unsigned long> SaveTemporaryOwner(std::string_view name);

}  // namespace crt
