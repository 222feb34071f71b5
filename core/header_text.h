// The part of a save game's header that its title line and its summary line both show.
#pragma once

#include "core/file_layout.h"
#include "core/line_writer.h"

#include <string_view>

// "%s %s %hi/%hi/%hi" with the two texts converted, then `hourWord` and "%hi" for the hour.
void AppendHeaderText(LineWriter& line, const SaveHeader& header, std::string_view hourWord);
