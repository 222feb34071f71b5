// GetKeyState over the backend's keyboard state.
#include "platform/owl/key_state.h"

#include "platform/owl/backend/toolkit.h"

namespace owl {

namespace {
constexpr short kKeyDown = static_cast<short>(0x8000);
}  // namespace

short GetKeyState(unsigned virtualKey) {
    return owl::IsKeyDown(virtualKey) ? kKeyDown : short{0};
}

}  // namespace owl
