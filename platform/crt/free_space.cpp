// The free-space query, with the test seam that replaces the system's answer.
#include "platform/crt/free_space.h"

#include "platform/crt/host_files.h"

#include <utility>

namespace crt {
namespace {

std::function<FreeSpace()>& Substitute() {
    static std::function<FreeSpace()> substitute;
    return substitute;
}

}  // namespace

FreeSpace QueryFreeSpace() {
    if (Substitute())
        return Substitute()();
    return AskSystemForFreeSpace();
}

void SetFreeSpaceForTests(std::function<FreeSpace()> query) {
    Substitute() = std::move(query);
}

}  // namespace crt
