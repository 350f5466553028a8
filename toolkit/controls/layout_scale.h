#pragma once

#include "toolkit/graphics/geometry.h"

// Maps a form's layout, made for a screen of 96 dots per inch on which the
// form's font is 13 pixels high, to the screen it shows on. On a denser
// screen the font grows with the density; when its height then differs from
// 13, every control's position and size grows by the ratio of the two
// heights. Device pixels are the screen's own; a platform that places
// windows in logical pixels divides device pixels by its device-pixel ratio.
class TLayoutScale {
public:
    // The font's text height taken as the layout's 13 pixels grown with the density.
    TLayoutScale(double logicalDotsPerInch, double devicePixelRatio);
    // The font's text height as measured on the screen, in device pixels.
    TLayoutScale(double logicalDotsPerInch, double devicePixelRatio, int textHeight);

    // The text height of the form's font on this screen, in device pixels.
    int TextHeight() const { return textHeight_; }
    // A font height of the layout, in logical pixels.
    int FontPixelHeight(int layoutHeight) const;
    // A control's bounds from the layout, in device pixels.
    TRect ControlBounds(const TRect& layout) const;

    int ToDevice(int logical) const;
    int ToLogical(int device) const;
    // Each edge at the first logical pixel at or past it.
    TRect ToLogical(const TRect& device) const;

private:
    double logicalDotsPerInch_;
    double devicePixelRatio_;
    int textHeight_;
};
