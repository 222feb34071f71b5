// The command interpreter of the sorter: carries out its COPY and DEL lines itself, so no shell
// is ever started and no file name can turn into a command.
#pragma once

#include "platform/crt/file_fault.h"
#include "platform/crt/file_identity.h"

#include <span>
#include <string>
#include <string_view>

namespace crt {

// Why a line failed, and the file it stopped at, for a message that names it.
struct CommandFault {
    FileFault fault = FileFault::None;  // NotRun when the line was not carried out at all
    std::string file;                   // the relative DOS path of that file, as the line names it
    std::string copy;                   // for a COPY, the DOS path its copy was to take
};

// Runs one line (see command_line.h) and returns when it has ended: 0 on full success,
// non-zero when the line is not understood, nothing matches a COPY, or a file could not be
// copied or deleted; then `fault`, when given, says why. A command stops at the first file that
// fails.
//
// A copy keeps the source's last-write time (and its permissions where the file system holds
// them), as DOS COPY keeps the time, and is written under a temporary 8.3 name beside its
// target, then renamed into place: no half-written file ever carries a save game's name. Its
// bytes are on the disk before it takes its name, so a power cut never leaves a name standing
// for bytes that were not written; the names reach the disk with SyncDirectory. A copy never
// replaces a file: a target name that exists makes the copy fail.
int RunCommandLine(std::string_view line, CommandFault* fault = nullptr);

// One file a DEL may delete: its name as the search gives it, what it was when recorded, and
// the relative DOS path of a copy proven to hold its bytes, if there is one.
struct CheckedFile {
    std::string name;
    FileIdentity identity;
    std::string copy = {};
    bool deleted = false;  // set once the DEL has deleted it
};

// The same, but a DEL deletes only the matches that are exactly the files of `checked` (same
// name and identity, and the bytes of the copy where one is named: FAT's whole two seconds let
// a file written again at its own length keep its identity), each checked on the file itself
// just before it goes and looked for again after; it stops before any match that is not, and
// the line then fails with that match named.
int RunCommandLine(std::string_view line, std::span<CheckedFile> checked,
                   CommandFault* fault = nullptr);

// Removes the temporaries that copies cut off by a kill left in a directory (a relative DOS
// path such as ".\SAVES"). Each was a copy of a file that was kept until the copy was
// complete, so none holds the only bytes of a save.
void RemoveLeftoverCopies(std::string_view dosDirectory);

}  // namespace crt
