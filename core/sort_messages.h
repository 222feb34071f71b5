// What the sorter tells the player when it stops: the texts of the sort's steps, each naming
// the file it stopped at and why, and where the save games stand then.
#pragma once

#include "platform/crt/command_interpreter.h"
#include "platform/crt/file_fault.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Before anything changes.
std::string NoSaveGamesText();
std::string NotEnoughSpaceText(std::int64_t needed);
std::string ScratchInTheWayText();
std::string TooManySavesText();
std::string NotDosNameText(std::string_view name);
std::string SortRunningText(std::string_view lockFile, crt::FileFault fault);
std::string NotRemovableText(std::string_view file, crt::FileFault fault);

// A step that failed. A line that the interpreter did not carry out at all keeps the text of
// the command interpreter; any other failure names its file.
std::string CopyOutFailedText(const crt::CommandFault& fault);
std::string ChangedText(std::string_view file);
std::string CopyDiffersText(std::string_view copy, std::string_view original);
std::string DeleteFailedText(const crt::CommandFault& fault);
std::string CopyBackFailedText(std::string_view line, const crt::CommandFault& fault);
std::string ScratchNotDeletedText(const crt::CommandFault& fault);
std::string NotOnTheDiskText(std::string_view directory);

// The line added once a sort that deleted saves has put them back: every one of them, or all
// but the ones only the game directory holds now.
std::string PutBackText(const std::vector<std::string>& onlyInGameDirectory);

}  // namespace core
