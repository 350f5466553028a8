#pragma once

#include "toolkit/graphics/bitmap.h"

#include <string>

// Empty when a caption's ink, in this picture of its box as the screen shows
// it, lies centred across the box, within a pixel, and nearer its top than its
// bottom; else where the ink lies. Ink is every pixel unlike the bottom-left one.
std::string CentredAtTheTopFault(const TBitmap& box);
