#pragma once

#include "toolkit/graphics/bitmap.h"

#include <windows.h>

#include <memory>

// What a window's client area shows on the screen now, read back from its
// device context, one bitmap pixel to a screen pixel.
std::unique_ptr<TBitmap> OnScreen(HWND window);
