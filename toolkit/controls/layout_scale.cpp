#include "toolkit/controls/layout_scale.h"

#include <QScreen>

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
    : logicalDotsPerInch_(logicalDotsPerInch),
      devicePixelRatio_(devicePixelRatio),
      textHeight_(MulDiv(LayoutTextHeight, logicalDotsPerInch * devicePixelRatio, LayoutDotsPerInch)) {}

TLayoutScale::TLayoutScale(const QScreen& screen)
    : TLayoutScale(screen.logicalDotsPerInch(), screen.devicePixelRatio()) {}

int TLayoutScale::FontPixelHeight(int layoutHeight) const {
    return MulDiv(layoutHeight, logicalDotsPerInch_, LayoutDotsPerInch);
}

QRect TLayoutScale::ControlBounds(const QRect& layout) const {
    if (textHeight_ == LayoutTextHeight) return layout;
    const auto scaled = [this](int v) { return MulDiv(v, textHeight_, LayoutTextHeight); };
    return {scaled(layout.left()), scaled(layout.top()), scaled(layout.width()), scaled(layout.height())};
}

int TLayoutScale::ToDevice(int logical) const { return MulDiv(logical, devicePixelRatio_, 1); }
int TLayoutScale::ToLogical(int device) const { return MulDiv(device, 1, devicePixelRatio_); }

// Edges are rounded, not sizes, so that neighbours that meet in device pixels
// meet in logical ones; and rounded up, so that a control at the origin spans
// all of its device pixels, and a fraction more. That fraction is what lets
// a picture show whole when scrolling puts its origin between device pixels.
QRect TLayoutScale::ToLogical(const QRect& device) const {
    // A hair below the quotient, so that its rounding error cannot push an exact edge one pixel on.
    const auto edge = [this](int position) { return static_cast<int>(std::ceil(position / devicePixelRatio_ - 1e-9)); };
    return QRect(QPoint(edge(device.left()), edge(device.top())),
                 QPoint(edge(device.left() + device.width()) - 1, edge(device.top() + device.height()) - 1));
}
