// The dialog templates of the program: 211, the About box, and 212, the save-game chooser.
#pragma once

#include "platform/owl/resource_script.h"

#include <vector>

std::vector<TDialogTemplate> ProgramDialogs();
