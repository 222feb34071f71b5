// Copying plain files as DOS COPY does, made safe against a crash or a power cut in the middle;
// one implementation per operating system.
#pragma once

#include "platform/crt/file_fault.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>

namespace crt {

struct FileCopy {
    std::filesystem::path source;
    std::filesystem::path target;  // a new name: a copy never replaces a file
};

// Where copying asks whether to go on: before a file is copied, and before its complete copy
// takes its name.
enum class CopyStep { Copy, Name };
using MayGoOn = std::function<bool(CopyStep, const std::filesystem::path& target)>;

// What stopped the copies: why, and at which of them. None when every copy has its name; a stop
// by mayGoOn is Failed.
struct CopyOutcome {
    FileFault fault = FileFault::None;
    std::size_t stoppedAt = 0;
};

// Copies each source to its target, keeping the source's last-write time and, where the file
// system holds them, its permission bits. Each copy is written under a temporary 8.3 name
// (copy_temporary.h) in its target's folder; all are on the disk before the first takes its
// name, which it does only where that name is free. The names reach the disk when their folders
// are synced. Copying stops at the first copy that fails or that mayGoOn stops: those named
// already stand, the others leave no temporary, and no temporary but this run's own is removed.
CopyOutcome CopyKeepingTimes(std::span<const FileCopy> copies, const MayGoOn& mayGoOn);

// Removes from the directory the temporaries of copies that a kill cut off.
void RemoveLeftoverTemporaries(const std::filesystem::path& directory);

}  // namespace crt
