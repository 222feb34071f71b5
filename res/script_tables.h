// The tables of the resource script res/zarvik.rc, made from it at build time by rc-tables.
#pragma once

#include "platform/owl/resource_script.h"

#include <vector>

std::vector<TMenuResource> ScriptMenus();
std::vector<TStringResource> ScriptStrings();
std::vector<TDialogTemplate> ScriptDialogs();
// The images: for Qt, paths under the prefix of their resource collection, also made by
// rc-tables; for Windows, the resources' ids ("#201") or names.
std::vector<TImageResource> ScriptBitmaps();
std::vector<TImageResource> ScriptIcons();
