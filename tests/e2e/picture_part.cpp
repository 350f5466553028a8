#include "tests/e2e/picture_part.h"

#include <algorithm>
#include <vector>

std::unique_ptr<TBitmap> TopLeft(const TBitmap& picture, int width, int height) {
    auto part = std::make_unique<TBitmap>(width, height);
    for (int row = 0; row < height; ++row) std::copy_n(picture.ScanLine(row), width, part->ScanLine(row));
    return part;
}

// The part's pixels unlike its top left one are checked first: on most
// places the first of them already fails.
std::optional<TPoint> Find(const TBitmap& picture, const TBitmap& part) {
    if (part.Width() == 0 || part.Height() == 0) return TPoint{};
    std::vector<TPoint> telling;
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x)
            if (part.PixelAt(x, y) != part.PixelAt(0, 0)) telling.push_back({x, y});
    const auto showsAt = [&](int left, int top) {
        const auto same = [&](TPoint p) { return picture.PixelAt(left + p.X, top + p.Y) == part.PixelAt(p.X, p.Y); };
        if (!std::all_of(telling.begin(), telling.end(), same)) return false;
        for (int y = 0; y < part.Height(); ++y)
            if (!std::equal(part.ScanLine(y), part.ScanLine(y) + part.Width(), picture.ScanLine(top + y) + left))
                return false;
        return true;
    };
    for (int top = 0; top + part.Height() <= picture.Height(); ++top)
        for (int left = 0; left + part.Width() <= picture.Width(); ++left)
            if (showsAt(left, top)) return TPoint{left, top};
    return std::nullopt;
}
