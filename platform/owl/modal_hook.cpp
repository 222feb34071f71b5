// The modal hook, unset unless a test sets it.
#include "platform/owl/modal_hook.h"

namespace {
TModalHook* hook = nullptr;
}  // namespace

void SetModalHookForTests(TModalHook* modalHook) {
    hook = modalHook;
}

TModalHook* ModalHookForTests() {
    return hook;
}
