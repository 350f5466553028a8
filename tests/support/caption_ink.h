#pragma once

#include "toolkit/graphics/bitmap.h"

#include <string>

// Empty when a caption's ink, in this picture of its box as the screen shows
// it, lies centred across the box and nearer its top than its bottom; else
// where the ink lies. Ink is every pixel unlike the bottom-left one. Centred
// text is placed by its glyphs' advances, not their ink, so the spaces either
// side may differ by a quarter of the two together, whatever the font.
std::string CentredAtTheTopFault(const TBitmap& box);
