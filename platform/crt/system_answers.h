// What the system answers where a test may answer in its place: the free space (QueryFreeSpace
// of free_space.h), whether a game file opens, and whether a step of a COPY or DEL goes on. The
// run-time's library holds the system's side (system/), which every program takes unless it
// links the tests' side, zarvik_crt_testing: objects of its own, which come before any library
// in the link, and where a test may set answers of its own (testing/stand_ins.h). What a test
// sets is not in the programs at all.
#pragma once

#include <string_view>

namespace crt {

// False when opening the game file at the relative DOS path is to fail, as if the system had
// refused it.
bool MayOpen(std::string_view dosPath);

// The points of a running command.
enum class CommandPoint {
    Line,    // before anything is done; failing leaves every file as it was
    File,    // before one file is copied or deleted; failing there, a COPY names none of its
             // copies and a DEL leaves that file and those after it
    Rename,  // a copy is complete under its temporary name; failing removes it and those after
};

struct CommandEvent {
    std::string_view line;
    CommandPoint point = CommandPoint::Line;
    std::string_view name;  // the file's name at File and Rename, empty at Line
};

// False when the command is to fail at the point.
bool CommandGoesOn(const CommandEvent& event);

}  // namespace crt
