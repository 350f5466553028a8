#include "tests/support/caption_ink.h"

#include <algorithm>
#include <cstdlib>

std::string CentredAtTheTopFault(const TBitmap& box) {
    const TBitmap::Pixel background = box.PixelAt(0, box.Height() - 1);
    int left = box.Width(), right = -1, top = box.Height(), bottom = -1;
    for (int y = 0; y < box.Height(); ++y)
        for (int x = 0; x < box.Width(); ++x) {
            if (box.PixelAt(x, y) == background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return "no ink";
    const int spaceLeft = left, spaceRight = box.Width() - 1 - right;
    const int spaceAbove = top, spaceBelow = box.Height() - 1 - bottom;
    if (std::abs(spaceLeft - spaceRight) * 4 <= spaceLeft + spaceRight && spaceAbove < spaceBelow) return "";
    return "ink in columns " + std::to_string(left) + ".." + std::to_string(right) + " and rows " +
           std::to_string(top) + ".." + std::to_string(bottom) + " of " + std::to_string(box.Width()) + " x " +
           std::to_string(box.Height());
}
