#include "tests/support/curve_oracle.h"

#include <cstring>
#include <sstream>

namespace {

int Divided(int width, int level) { return level <= 0 ? width : width >> level; }

// Position d along the Hilbert curve of an n × n grid in the classic
// orientation: from (0, 0) first to (0, 1), ending at (n − 1, 0).
TPoint IndexToGrid(int n, int d) {
    int x = 0;
    int y = 0;
    for (int s = 1; s < n; s *= 2) {
        const int rx = 1 & (d / 2);
        const int ry = 1 & (d ^ rx);
        if (ry == 0) {
            if (rx == 1) {
                x = s - 1 - x;
                y = s - 1 - y;
            }
            std::swap(x, y);
        }
        x += s * rx;
        y += s * ry;
        d /= 4;
    }
    return {x, y};
}

void Plot(TBitmap& picture, int x, int y) {
    if (x >= 0 && x < picture.Width() && y >= 0 && y < picture.Height()) picture.ScanLine(y)[x] = TBitmap::Black;
}

}  // namespace

Layout CurveLayout(int level, int clientWidth) {
    const int halfCell = Divided(clientWidth, level + 1);
    return {Divided(clientWidth, level), {clientWidth - halfCell, halfCell}};
}

// Turned so that the first step goes left and the curve ends below its start.
std::vector<TPoint> CurvePoints(int level, int len, TPoint start) {
    if (level <= 0) return {start};
    const int n = 1 << level;
    std::vector<TPoint> points;
    for (int d = 0; d < n * n; ++d) {
        const TPoint grid = IndexToGrid(n, d);
        points.push_back({start.X - grid.Y * len, start.Y + grid.X * len});
    }
    return points;
}

std::unique_ptr<TBitmap> ExpectedPicture(int level, int clientWidth, int width, int height) {
    auto picture = std::make_unique<TBitmap>(width, height);
    const Layout layout = CurveLayout(level, clientWidth);
    const std::vector<TPoint> points = CurvePoints(level, layout.len, layout.start);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TPoint from = points[i - 1];
        const TPoint to = points[i];
        const int dx = (to.X > from.X) - (to.X < from.X);
        const int dy = (to.Y > from.Y) - (to.Y < from.Y);
        for (TPoint p = from; p != to; p = {p.X + dx, p.Y + dy}) Plot(*picture, p.X, p.Y);
    }
    return picture;
}

std::string PictureDifference(const TBitmap& actual, const TBitmap& expected) {
    std::ostringstream out;
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
        out << "size " << actual.Width() << "x" << actual.Height() << ", expected " << expected.Width() << "x"
            << expected.Height();
        return out.str();
    }
    const std::size_t bytes = static_cast<std::size_t>(actual.BytesPerLine()) * static_cast<std::size_t>(actual.Height());
    if (bytes == 0 || std::memcmp(actual.ScanLine(0), expected.ScanLine(0), bytes) == 0) return "";
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            if (actual.PixelAt(x, y) != expected.PixelAt(x, y) && differing++ == 0)
                out << "first difference at (" << x << ", " << y << "): " << std::hex << actual.PixelAt(x, y)
                    << ", expected " << expected.PixelAt(x, y) << std::dec;
    if (differing > 0) out << "; " << differing << " pixels differ";
    return out.str();
}
