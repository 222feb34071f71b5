// The marks drawn into the pixels of zarvik-cli's PNG map: each quest's shape and number and
// the party's star, as the SVG draws them, without the names.
#pragma once

#include "cli/map_scene.h"
#include "cli/rgb_image.h"

// `image` shows the scene's area at its scale.
void DrawMarks(const MapScene& scene, RgbImage& image);
