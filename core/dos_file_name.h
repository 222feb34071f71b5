// Whether a file name is one DOS could hold: what the sorter's command lines and table rely on.
#pragma once

#include <string_view>

namespace core {

// An 8.3 name: one to eight characters, optionally a full stop and up to three more, each a
// letter, a digit or one of ! # $ % & ' ( ) - @ ^ _ ` { } ~. A blank is none of them.
bool IsDosFileName(std::string_view name);

}  // namespace core
