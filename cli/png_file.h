// A picture encoded as a PNG file's bytes by stb_image_write, the same bytes on every system.
#pragma once

#include "cli/rgb_image.h"

#include <optional>
#include <string>

// None when the encoder could not have the memory it needs.
std::optional<std::string> PngBytes(const RgbImage& image);
