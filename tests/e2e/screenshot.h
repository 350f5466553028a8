#pragma once

#include "toolkit/graphics/bitmap.h"

#include <string>

// Writes the picture as <name>.png into the build tree's screenshots folder,
// making the folder if need be, and returns the file's path. Throws if the
// file cannot be written.
std::string SaveScreenshot(const TBitmap& picture, const std::string& name);
