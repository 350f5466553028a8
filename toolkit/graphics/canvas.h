#pragma once

#include "toolkit/graphics/geometry.h"

#include <cstdint>
#include <functional>
#include <span>

// Draws on a bitmap's pixels with a black one-pixel pen and a solid white brush.
// The pen position survives between calls. Everything outside the bitmap is
// clipped. A line covers its start pixel and every pixel up to, not including,
// its end pixel.
class TCanvas {
public:
    TCanvas(std::uint32_t* pixels, int width, int height)
        : pixels_(pixels), width_(width), height_(height), fastWidth_(width), fastHeight_(height) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPoint PenPos() const { return {static_cast<int>(penX_), static_cast<int>(penY_)}; }
    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    [[gnu::always_inline]] inline void LineTo(int x, int y);
    void FillRect(const TRect& rect);

    // Whether there has been a drawing operation (a line or a fill, even one
    // that changed no pixel) since the mark was last cleared. Moving or
    // reading the pen leaves the mark alone.
    bool Drawn() const { return drawn_ != 0; }
    void ClearDrawn() { drawn_ = 0; }

    // For a tool that must follow every drawing operation, such as a test.
    // While a log is attached, each operation writes the pen after it to the
    // next of the log's places, while there are places left, and a fill then
    // calls onFill; LogLength() counts every operation, kept or not. Lines
    // take the careful path meanwhile. A line's path must hold no call, not
    // even one never taken: the compiler would then give up the registers it
    // keeps the canvas in from one line of a curve to the next.
    void AttachLog(std::span<TPoint> places, std::function<void()> onFill);
    void DetachLog();
    long long LogLength() const { return logLength_; }

private:
    static constexpr std::uint32_t PenColor = 0xff000000u;
    static constexpr std::uint32_t BrushColor = 0xffffffffu;

    [[gnu::always_inline]] inline void HorizontalSpan(long long y, long long from, long long to, long long endX);
    [[gnu::always_inline]] inline void VerticalSpan(long long x, long long from, long long to, long long endY);
    [[gnu::always_inline]] static inline bool Within(long long across, long long from, long long to,
                                                     long long acrossExtent, long long alongExtent);
    [[gnu::always_inline]] static inline bool ClipSpan(long long& from, long long& to, long long extent);
    [[gnu::always_inline]] static inline void Stroke(std::uint32_t* pixel, long long step, long long count);
    [[gnu::always_inline]] inline void Log(long long x, long long y);
    void SlantedLine(long long x0, long long y0, long long x1, long long y1);

    std::uint32_t* pixels_;
    // The extents, the pen and the mark are held wider than int so that the
    // compiler knows no pixel store can overwrite them, and keeps them in
    // registers; the mark as a whole word besides, as a byte store at every
    // line measurably slows the curve.
    long long width_;
    long long height_;
    // The extents the fast path draws within: the bitmap's, or none while a
    // log is attached.
    long long fastWidth_;
    long long fastHeight_;
    long long penX_ = 0;
    long long penY_ = 0;
    long long drawn_ = 0;
    TPoint* logPlaces_ = nullptr;
    long long logCapacity_ = 0;
    long long logLength_ = 0;
    bool logging_ = false;
    std::function<void()> onFill_;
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
        if (x < from.X) HorizontalSpan(y, x + 1LL, from.X + 1LL, x);
        else HorizontalSpan(y, from.X, x, x);
        // Only the coordinate that moved is written: rewriting the other
        // would make the next line's read of it wait on this line.
        penX_ = x;
    } else if (from.X == x) {
        if (y < from.Y) VerticalSpan(x, y + 1LL, from.Y + 1LL, y);
        else VerticalSpan(x, from.Y, y, y);
        penY_ = y;
    } else {
        SlantedLine(from.X, from.Y, x, y);
        MoveTo(x, y);
    }
    drawn_ = 1;
}

// Whether the span [from, to) of line `across` is not empty and lies in
// [0, alongExtent) of a line in [0, acrossExtent): three comparisons, which
// nearly every line of a curve passes.
bool TCanvas::Within(long long across, long long from, long long to, long long acrossExtent, long long alongExtent) {
    using Unsigned = unsigned long long;
    // 1 <= to <= alongExtent, then 0 <= from < to.
    return Unsigned(across) < Unsigned(acrossExtent) && Unsigned(to - 1) < Unsigned(alongExtent) &&
           Unsigned(from) < Unsigned(to);
}

// Narrows [from, to) to [0, extent); false if nothing is left.
bool TCanvas::ClipSpan(long long& from, long long& to, long long extent) {
    from = from < 0 ? 0 : from;
    to = to > extent ? extent : to;
    return from < to;
}

// Stores only to the canvas's own words and the log's places, which the
// compiler can tell apart from the pen and the extents.
void TCanvas::Log(long long x, long long y) {
    if (logLength_ < logCapacity_) logPlaces_[logLength_] = {static_cast<int>(x), static_cast<int>(y)};
    ++logLength_;
}

// Pixels [from, to) of row y, for a line that ends at (endX, y).
void TCanvas::HorizontalSpan(long long y, long long from, long long to, long long endX) {
    if (Within(y, from, to, fastHeight_, fastWidth_)) [[likely]] {
        Stroke(pixels_ + y * fastWidth_ + from, 1, to - from);
        return;
    }
    if (logging_) Log(endX, y);
    if (static_cast<unsigned long long>(y) >= static_cast<unsigned long long>(height_)) return;
    if (ClipSpan(from, to, width_)) Stroke(pixels_ + y * width_ + from, 1, to - from);
}

// Pixels [from, to) of column x, for a line that ends at (x, endY).
void TCanvas::VerticalSpan(long long x, long long from, long long to, long long endY) {
    if (Within(x, from, to, fastWidth_, fastHeight_)) [[likely]] {
        Stroke(pixels_ + from * fastWidth_ + x, fastWidth_, to - from);
        return;
    }
    if (logging_) Log(x, endY);
    if (static_cast<unsigned long long>(x) >= static_cast<unsigned long long>(width_)) return;
    if (ClipSpan(from, to, height_)) Stroke(pixels_ + from * width_ + x, width_, to - from);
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
