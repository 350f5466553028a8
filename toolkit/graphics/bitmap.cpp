#include "toolkit/graphics/bitmap.h"

#include <algorithm>

namespace {

int NonNegative(int extent) { return std::max(extent, 0); }

}  // namespace

TBitmap::TBitmap(int width, int height)
    : width_(NonNegative(width)),
      height_(NonNegative(height)),
      // Not zeroed first, as the fill sets every pixel (emscripten's library
      // lacks std::make_unique_for_overwrite, which would say so).
      pixels_(new Pixel[PixelCount()]),
      canvas_(pixels_.get(), width_, height_) {
    std::fill_n(pixels_.get(), PixelCount(), White);
}
