#pragma once

#include "toolkit/graphics/bitmap.h"

#include <memory>

// The top left width × height of a picture: what a client area of that size
// shows of it.
std::unique_ptr<TBitmap> TopLeft(const TBitmap& picture, int width, int height);
