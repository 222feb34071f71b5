// Moving a file by DOS paths, through the one resolver of DOS paths.
#include "platform/crt/file_move.h"

#include "platform/crt/dos_path.h"

namespace crt {

FileFault MoveIfUnchanged(std::string_view from, std::string_view to,
                          const FileIdentity& identity) {
    const std::optional<std::filesystem::path> source = ResolveDosPath(from);
    const std::optional<std::filesystem::path> target = ResolveDosTarget(to);
    if (!source)
        return FileFault::Changed;
    return target ? MoveHostFileIfUnchanged(*source, *target, identity) : FileFault::Missing;
}

}  // namespace crt
