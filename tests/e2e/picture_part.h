#pragma once

#include "toolkit/graphics/bitmap.h"

#include <memory>
#include <optional>

// The top left width × height of a picture: what a client area of that size
// shows of it.
std::unique_ptr<TBitmap> TopLeft(const TBitmap& picture, int width, int height);

// Where `part` shows whole inside `picture`: the top left of the first such
// place, row by row; nothing if there is none.
std::optional<TPoint> Find(const TBitmap& picture, const TBitmap& part);
