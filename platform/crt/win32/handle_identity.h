// A file's identity as the system reports it for an open handle.
#pragma once

#include "platform/crt/file_identity.h"

#include <windows.h>

namespace crt {

// nullopt for a folder, a link or a device, and when the system cannot tell.
std::optional<FileIdentity> IdentityOfHandle(HANDLE file);

}  // namespace crt
