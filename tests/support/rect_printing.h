#pragma once

#include "toolkit/graphics/geometry.h"

#include <ostream>

// How a failed comparison shows a rectangle.
inline void PrintTo(const TRect& rect, std::ostream* out) {
    *out << "(" << rect.Left << ", " << rect.Top << ")-(" << rect.Right << ", " << rect.Bottom << ")";
}
