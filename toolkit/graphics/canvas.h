#pragma once

#include "toolkit/graphics/geometry.h"

#include <cstdint>
#include <functional>

// Draws on a bitmap's pixels with a black one-pixel pen and a solid white brush.
// The pen position survives between calls. Everything outside the bitmap is
// clipped. A line covers its start pixel and every pixel up to, not including,
// its end pixel.
class TCanvas {
public:
    // Called at a drawing operation (a line or a fill, even one that changed
    // no pixel) unless an earlier one has been reported and not yet
    // acknowledged: one call for a whole burst of drawing, however many
    // lines it holds. Moving or reading the pen says nothing.
    std::function<void()> OnChange;
    // Lets the next drawing operation call OnChange again.
    void AcknowledgeChange() { changeReported_ = false; }

    TCanvas(std::uint32_t* pixels, int width, int height) : pixels_(pixels), width_(width), height_(height) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPoint PenPos() const { return {static_cast<int>(penX_), static_cast<int>(penY_)}; }
    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    [[gnu::always_inline]] inline void LineTo(int x, int y);
    void FillRect(const TRect& rect);

private:
    static constexpr std::uint32_t PenColor = 0xff000000u;
    static constexpr std::uint32_t BrushColor = 0xffffffffu;

    [[gnu::always_inline]] inline void HorizontalSpan(long long y, long long from, long long to);
    [[gnu::always_inline]] inline void VerticalSpan(long long x, long long from, long long to);
    [[gnu::always_inline]] static inline bool ClipSpan(long long& from, long long& to, long long extent);
    [[gnu::always_inline]] static inline void Stroke(std::uint32_t* pixel, long long step, long long count);
    void SlantedLine(long long x0, long long y0, long long x1, long long y1);
    void Changed() {
        // Within a burst every operation but the first returns here.
        if (changeReported_) [[likely]] return;
        changeReported_ = true;
        if (OnChange) OnChange();
    }

    std::uint32_t* pixels_;
    // The extents and the pen are held wider than int so that the compiler
    // knows no pixel store can overwrite them, and keeps them in registers.
    long long width_;
    long long height_;
    long long penX_ = 0;
    long long penY_ = 0;
    bool changeReported_ = false;
};

// The axis-parallel lines are always inlined: where the caller's direction is
// known, the compiler drops the tests of direction, which a curve that turns
// at every step would otherwise mispredict at every line. Coordinates are
// widened to 64 bits before any difference is taken, so no pair of int
// endpoints can overflow.

void TCanvas::LineTo(int x, int y) {
    const TPoint from = PenPos();
    if (from.Y == y) {
        // Leftwards the covered pixels are (x, from.X]; rightwards [from.X, x).
        if (x < from.X) HorizontalSpan(y, x + 1LL, from.X + 1LL);
        else HorizontalSpan(y, from.X, x);
        // Only the coordinate that moved is written: rewriting the other
        // would make the next line's read of it wait on this line.
        penX_ = x;
    } else if (from.X == x) {
        if (y < from.Y) VerticalSpan(x, y + 1LL, from.Y + 1LL);
        else VerticalSpan(x, from.Y, y);
        penY_ = y;
    } else {
        SlantedLine(from.X, from.Y, x, y);
        MoveTo(x, y);
    }
    Changed();
}

// Narrows [from, to) to [0, extent); false if nothing is left. A span that
// already lies within, as nearly every line of a curve does, costs two
// comparisons.
bool TCanvas::ClipSpan(long long& from, long long& to, long long extent) {
    using Unsigned = unsigned long long;
    // 1 <= to <= extent, then 0 <= from < to.
    if (Unsigned(to - 1) < Unsigned(extent) && Unsigned(from) < Unsigned(to)) [[likely]]
        return true;
    from = from < 0 ? 0 : from;
    to = to > extent ? extent : to;
    return from < to;
}

// Pixels [from, to) of row y.
void TCanvas::HorizontalSpan(long long y, long long from, long long to) {
    if (static_cast<unsigned long long>(y) >= static_cast<unsigned long long>(height_)) return;
    if (!ClipSpan(from, to, width_)) return;
    Stroke(pixels_ + y * width_ + from, 1, to - from);
}

// Pixels [from, to) of column x.
void TCanvas::VerticalSpan(long long x, long long from, long long to) {
    if (static_cast<unsigned long long>(x) >= static_cast<unsigned long long>(width_)) return;
    if (!ClipSpan(from, to, height_)) return;
    Stroke(pixels_ + from * width_ + x, width_, to - from);
}

// count > 0 pixels, step apart. The empty asm keeps GCC from vectorizing a
// loop that a fine curve runs once per line: the checks for a vector loop
// cost more than the one store.
void TCanvas::Stroke(std::uint32_t* pixel, long long step, long long count) {
    *pixel = PenColor;
    while (--count > 0) {
        pixel += step;
        asm("" : "+r"(pixel));
        *pixel = PenColor;
    }
}
