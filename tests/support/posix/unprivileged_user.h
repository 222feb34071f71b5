// Tests run as root, whom no permission stops; while one of these lives, the process acts as
// an ordinary user, so a write-protected file or folder refuses it as it refuses a player.
#pragma once

#include <sys/types.h>

class UnprivilegedUser {
public:
    // The user "nobody" of most systems; any number without a file of its own would do.
    static constexpr uid_t kUser = 65534;

    // Does nothing when the process is not root: it is unprivileged already.
    UnprivilegedUser();
    ~UnprivilegedUser();
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

private:
    bool dropped_ = false;
};
