// Dropping root's real and effective ids for a while, keeping the saved ones to come back.
#include "tests/support/posix/unprivileged_user.h"

#include <unistd.h>

#include <exception>
#include <stdexcept>

UnprivilegedUser::UnprivilegedUser() {
    if (geteuid() != 0)
        return;
    // The group first: without root's user id the group can no longer be changed.
    if (setresgid(kUser, kUser, 0) != 0 || setresuid(kUser, kUser, 0) != 0)
        throw std::runtime_error("cannot act as an unprivileged user");
    dropped_ = true;
}

UnprivilegedUser::~UnprivilegedUser() {
    if (dropped_ && (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0))
        std::terminate();
}
