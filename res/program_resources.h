// The program's own resources: menu "COMMANDS", the hint strings, dialogs 211 and 212, the
// tool-bar bitmaps 201 to 205, the About picture "IDB_BITMAP1" and icons 214 and 215.
#pragma once

#include "platform/owl/module.h"
#include "platform/owl/resource_script.h"

const TResourceScript& ProgramResources();

// The module over ProgramResources(), to hand to the application.
TModule& ProgramModule();
