// The tables of the resource script res/zarvik.rc, made from it at build time by rc-tables.
#pragma once

#include "platform/owl/resource_script.h"

#include <vector>

std::vector<TMenuResource> ScriptMenus();
std::vector<TStringResource> ScriptStrings();
std::vector<TDialogTemplate> ScriptDialogs();
// Paths under the prefix of the images' Qt resource collection, also made by rc-tables.
std::vector<TImageResource> ScriptBitmaps();
std::vector<TImageResource> ScriptIcons();
