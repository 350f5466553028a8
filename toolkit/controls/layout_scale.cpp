#include "toolkit/controls/layout_scale.h"

#include <cmath>

namespace {

constexpr int LayoutDotsPerInch = 96;
constexpr int LayoutTextHeight = 13;

// value × numerator / denominator, rounded half away from zero.
int MulDiv(int value, double numerator, double denominator) {
    return static_cast<int>(std::lround(value * numerator / denominator));
}

}  // namespace

TLayoutScale::TLayoutScale(double logicalDotsPerInch, double devicePixelRatio)
    : TLayoutScale(logicalDotsPerInch, devicePixelRatio,
                   MulDiv(LayoutTextHeight, logicalDotsPerInch * devicePixelRatio, LayoutDotsPerInch)) {}

// At the layout's own density its text height holds, whatever the font measures.
TLayoutScale::TLayoutScale(double logicalDotsPerInch, double devicePixelRatio, int measuredTextHeight)
    : logicalDotsPerInch_(logicalDotsPerInch),
      devicePixelRatio_(devicePixelRatio),
      textHeight_(logicalDotsPerInch * devicePixelRatio == LayoutDotsPerInch ? LayoutTextHeight : measuredTextHeight) {}

int TLayoutScale::FontPixelHeight(int layoutHeight) const {
    return MulDiv(layoutHeight, logicalDotsPerInch_, LayoutDotsPerInch);
}

TRect TLayoutScale::ControlBounds(const TRect& layout) const {
    if (textHeight_ == LayoutTextHeight) return layout;
    const auto scaled = [this](int v) { return MulDiv(v, textHeight_, LayoutTextHeight); };
    const int left = scaled(layout.Left);
    const int top = scaled(layout.Top);
    return {left, top, left + scaled(layout.Right - layout.Left), top + scaled(layout.Bottom - layout.Top)};
}

int TLayoutScale::ToDevice(int logical) const { return MulDiv(logical, devicePixelRatio_, 1); }
int TLayoutScale::ToLogical(int device) const { return MulDiv(device, 1, devicePixelRatio_); }

// Edges are rounded, not sizes, so that neighbours that meet in device pixels
// meet in logical ones; and rounded up, so that a control at the origin spans
// all of its device pixels, and a fraction more. That fraction is what lets
// a picture show whole when scrolling puts its origin between device pixels.
TRect TLayoutScale::ToLogical(const TRect& device) const {
    // A hair below the quotient, so that its rounding error cannot push an exact edge one pixel on.
    const auto edge = [this](int position) { return static_cast<int>(std::ceil(position / devicePixelRatio_ - 1e-9)); };
    return {edge(device.Left), edge(device.Top), edge(device.Right), edge(device.Bottom)};
}
