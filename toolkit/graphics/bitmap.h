#pragma once

#include "toolkit/graphics/canvas.h"

#include <cstdint>
#include <memory>

// A picture of 32-bit pixels, 0xffRRGGBB, rows top to bottom with no padding:
// the layout of Qt's RGB32 image and of a top-down 32-bit device-independent
// bitmap on Windows, so a window can show it without a copy.
// A new bitmap is white; it keeps its size and contents until drawn over.
class TBitmap {
public:
    using Pixel = std::uint32_t;
    static constexpr Pixel White = 0xffffffffu;
    static constexpr Pixel Black = 0xff000000u;

    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int BytesPerLine() const { return width_ * static_cast<int>(sizeof(Pixel)); }

    Pixel* ScanLine(int y) { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_; }
    const Pixel* ScanLine(int y) const { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_; }
    Pixel PixelAt(int x, int y) const { return ScanLine(y)[x]; }

    TCanvas& Canvas() { return canvas_; }

private:
    std::size_t PixelCount() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }

    int width_;
    int height_;
    std::unique_ptr<Pixel[]> pixels_;
    TCanvas canvas_;
};
