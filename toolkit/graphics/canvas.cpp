#include "toolkit/graphics/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void TCanvas::FillRect(const TRect& rect) {
    const int left = std::max(rect.Left, 0);
    const int right = static_cast<int>(std::min<Word>(rect.Right, width_));
    const int top = std::max(rect.Top, 0);
    const int bottom = static_cast<int>(std::min<Word>(rect.Bottom, height_));
    for (int row = top; row < bottom && left < right; ++row)
        std::fill(pixels_ + row * width_ + left, pixels_ + row * width_ + right, BrushColor);
    drawn_ = 1;
    if (!logging_) return;
    Log(penX_, penY_);
    if (onFill_) onFill_();
}

void TCanvas::AttachLog(std::span<TPoint> places, std::function<void()> onFill) {
    logPlaces_ = places.data();
    logCapacity_ = static_cast<long long>(places.size());
    logLength_ = 0;
    logging_ = true;
    onFill_ = std::move(onFill);
    fastWidth_ = 0;
    fastHeight_ = 0;
}

void TCanvas::DetachLog() {
    logPlaces_ = nullptr;
    logCapacity_ = 0;
    logging_ = false;
    onFill_ = nullptr;
    fastWidth_ = width_;
    fastHeight_ = height_;
}

// Bresenham's walk along the major axis, stopping one pixel short of the end.
void TCanvas::SlantedLine(long long x0, long long y0, long long x1, long long y1) {
    const long long dx = std::llabs(x1 - x0);
    const long long dy = std::llabs(y1 - y0);
    const long long stepX = x1 > x0 ? 1 : -1;
    const long long stepY = y1 > y0 ? 1 : -1;
    const long long steps = std::max(dx, dy);
    long long error = (dx > dy ? dx : -dy) / 2;
    for (long long i = 0; i < steps; ++i) {
        if (x0 >= 0 && x0 < width_ && y0 >= 0 && y0 < height_) pixels_[y0 * width_ + x0] = PenColor;
        const long long before = error;
        if (before > -dx) {
            error -= dy;
            x0 += stepX;
        }
        if (before < dy) {
            error += dx;
            y0 += stepY;
        }
    }
    if (logging_) Log(static_cast<Word>(x1), static_cast<Word>(y1));
}
