// Writing a whole file so that it is either complete or not there: the export's only way out.
#pragma once

#include <string>
#include <string_view>

namespace crt {

enum class WriteResult {
    Written,
    CannotCreate,  // the file cannot be made there: no such folder, no access, a directory
    WriteFailed,   // made, but the bytes did not all reach it (a full disk, a device error)
};

// Writes the bytes into the file at `path`, spelt as the file system spells it. They go into a
// new file beside it first, which replaces the file only once it is complete and on the disk,
// so a failure or a power cut leaves a file of that name as it was; Written means the new
// bytes and name are on the disk too. A replaced file keeps its permissions; a new one is an
// ordinary writable file. Through a symbolic link, the file it points to is replaced.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace crt
