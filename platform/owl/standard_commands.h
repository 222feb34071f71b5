// The framework's own command numbers, as macros so that a resource script can name them too.
#pragma once

// The command that closes the main window; the application answers it.
#define CM_EXIT 24310
