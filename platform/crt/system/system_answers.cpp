// The system's side, which the programs take: the system alone answers, and nothing fails that
// it did not refuse. This file holds nothing else, so that a program that links the tests' side
// takes none of it.
#include "platform/crt/system_answers.h"

#include "platform/crt/free_space.h"
#include "platform/crt/host_files.h"

namespace crt {

FreeSpace QueryFreeSpace() {
    return AskSystemForFreeSpace();
}

bool MayOpen(std::string_view) {
    return true;
}

bool CommandGoesOn(const CommandEvent&) {
    return true;
}

}  // namespace crt
