#include "tests/e2e/picture_part.h"

#include <algorithm>

std::unique_ptr<TBitmap> TopLeft(const TBitmap& picture, int width, int height) {
    auto part = std::make_unique<TBitmap>(width, height);
    for (int row = 0; row < height; ++row) std::copy_n(picture.ScanLine(row), width, part->ScanLine(row));
    return part;
}
