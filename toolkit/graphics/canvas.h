#pragma once

#include "toolkit/graphics/geometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>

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

    // The lines' integers are the machine's word, which takes one register on
    // every target: std::ptrdiff_t, but long where that is int, as on 32-bit
    // targets. int is the one signed type that a store to a std::uint32_t
    // pixel may write to, so with it the compiler could keep none of the
    // canvas in registers across a line's stores.
    using Word = std::conditional_t<std::is_same_v<std::ptrdiff_t, int>, long, std::ptrdiff_t>;
    // A span's ends, in which arithmetic wraps instead of overflowing.
    using Unsigned = std::make_unsigned_t<Word>;
    static_assert(sizeof(Word) == sizeof(void*) && !std::is_same_v<Unsigned, std::uint32_t>);

    [[gnu::always_inline]] inline void HorizontalSpan(Word y, Unsigned from, Unsigned to, Word endX);
    [[gnu::always_inline]] inline void VerticalSpan(Word x, Unsigned from, Unsigned to, Word endY);
    [[gnu::always_inline]] static inline bool Within(Word across, Unsigned from, Unsigned to, Word acrossExtent,
                                                     Word alongExtent);
    [[gnu::always_inline]] static inline bool ClipSpan(Unsigned& from, Unsigned& count, Word extent);
    [[gnu::always_inline]] static inline void Stroke(std::uint32_t* pixel, Word step, Unsigned count);
    [[gnu::always_inline]] inline void Log(Word x, Word y);
    // Off the curve's path, so in 64 bits on every target, where no
    // difference of two ints overflows.
    void SlantedLine(long long x0, long long y0, long long x1, long long y1);

    std::uint32_t* pixels_;
    // The extents, the pen and the mark are words, which the compiler keeps
    // in registers from one line of a curve to the next; the mark as a whole
    // word besides, as a byte store at every line measurably slows the curve.
    Word width_;
    Word height_;
    // The extents the fast path draws within: the bitmap's, or none while a
    // log is attached.
    Word fastWidth_;
    Word fastHeight_;
    Word penX_ = 0;
    Word penY_ = 0;
    Word drawn_ = 0;
    TPoint* logPlaces_ = nullptr;
    long long logCapacity_ = 0;
    long long logLength_ = 0;
    bool logging_ = false;
    std::function<void()> onFill_;
};

// The axis-parallel lines are always inlined: where the caller's direction is
// known, the compiler drops the tests of direction, which a curve that turns
// at every step would otherwise mispredict at every line. A span's ends are
// taken in the unsigned word, where they wrap rather than overflow: the ends
// of a span between two ints lie less than 2^32 apart, so its length and the
// tests of where it lies come out exact even in a 32-bit word.

void TCanvas::LineTo(int x, int y) {
    const TPoint from = PenPos();
    if (from.Y == y) {
        // Leftwards the covered pixels are (x, from.X]; rightwards [from.X, x).
        if (x < from.X) HorizontalSpan(y, Unsigned(x) + 1, Unsigned(from.X) + 1, x);
        else HorizontalSpan(y, Unsigned(from.X), Unsigned(x), x);
        // Only the coordinate that moved is written: rewriting the other
        // would make the next line's read of it wait on this line.
        penX_ = x;
    } else if (from.X == x) {
        if (y < from.Y) VerticalSpan(x, Unsigned(y) + 1, Unsigned(from.Y) + 1, y);
        else VerticalSpan(x, Unsigned(from.Y), Unsigned(y), y);
        penY_ = y;
    } else {
        SlantedLine(from.X, from.Y, x, y);
        MoveTo(x, y);
    }
    drawn_ = 1;
}

// Whether the span [from, to) of line `across` is not empty and lies in
// [0, alongExtent) of a line in [0, acrossExtent): three comparisons, which
// nearly every line of a curve passes. A negative end wraps to beyond any
// extent, so the unsigned tests see it outside.
bool TCanvas::Within(Word across, Unsigned from, Unsigned to, Word acrossExtent, Word alongExtent) {
    // 1 <= to <= alongExtent, then 0 <= from < to.
    return Unsigned(across) < Unsigned(acrossExtent) && to - 1 < Unsigned(alongExtent) && from < to;
}

// Narrows the span of count pixels from `from` to [0, extent); false if
// nothing is left. from is an int's value, so its sign survives the wrap.
bool TCanvas::ClipSpan(Unsigned& from, Unsigned& count, Word extent) {
    if (Word(from) < 0) {
        const Unsigned before = Unsigned{0} - from;
        if (count <= before) return false;
        count -= before;
        from = 0;
    }
    if (from >= Unsigned(extent)) return false;
    count = count > Unsigned(extent) - from ? Unsigned(extent) - from : count;
    return count > 0;
}

// Stores only to the canvas's own words and the log's places, which the
// compiler can tell apart from the pen and the extents.
void TCanvas::Log(Word x, Word y) {
    if (logLength_ < logCapacity_) logPlaces_[logLength_] = {static_cast<int>(x), static_cast<int>(y)};
    ++logLength_;
}

// Pixels [from, to) of row y, for a line that ends at (endX, y).
void TCanvas::HorizontalSpan(Word y, Unsigned from, Unsigned to, Word endX) {
    if (Within(y, from, to, fastHeight_, fastWidth_)) [[likely]] {
        Stroke(pixels_ + y * fastWidth_ + from, 1, to - from);
        return;
    }
    if (logging_) Log(endX, y);
    if (Unsigned(y) >= Unsigned(height_)) return;
    Unsigned count = to - from;
    if (ClipSpan(from, count, width_)) Stroke(pixels_ + y * width_ + from, 1, count);
}

// Pixels [from, to) of column x, for a line that ends at (x, endY).
void TCanvas::VerticalSpan(Word x, Unsigned from, Unsigned to, Word endY) {
    if (Within(x, from, to, fastWidth_, fastHeight_)) [[likely]] {
        Stroke(pixels_ + Word(from) * fastWidth_ + x, fastWidth_, to - from);
        return;
    }
    if (logging_) Log(x, endY);
    if (Unsigned(x) >= Unsigned(width_)) return;
    Unsigned count = to - from;
    if (ClipSpan(from, count, height_)) Stroke(pixels_ + Word(from) * width_ + x, width_, count);
}

// count > 0 pixels, step apart. The empty asm keeps GCC from vectorizing a
// loop that a fine curve runs once per line: the checks for a vector loop
// cost more than the one store. For the same reason it is not unrolled,
// which Clang, compiling for WebAssembly, would do fourfold.
void TCanvas::Stroke(std::uint32_t* pixel, Word step, Unsigned count) {
    *pixel = PenColor;
#pragma GCC unroll 1
    while (--count > 0) {
        pixel += step;
        asm("" : "+r"(pixel));
        *pixel = PenColor;
    }
}
