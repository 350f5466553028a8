#pragma once

#include "toolkit/graphics/geometry.h"

// Maps a form's layout, made for a screen of 96 dots per inch on which the
// form's font is 13 pixels high, to the screen it shows on. At that density
// nothing is scaled, whatever the font measures there. On a screen of another
// density the font grows with the density; when its text height there
// differs from 13, every control's position and size grows by the ratio of
// the two heights. A screen's density counts its own pixels, its device
// pixels: its logical dots per inch times its device-pixel ratio. A platform
// that places windows in logical pixels divides device pixels by that ratio.
class TLayoutScale {
public:
    // The font's text height taken as the layout's 13 pixels grown with the density.
    TLayoutScale(double logicalDotsPerInch, double devicePixelRatio);
    // The font's text height as measured on the screen, in device pixels,
    // which counts only on a screen of another density than the layout's.
    TLayoutScale(double logicalDotsPerInch, double devicePixelRatio, int measuredTextHeight);

    double LogicalDotsPerInch() const { return logicalDotsPerInch_; }
    double DevicePixelRatio() const { return devicePixelRatio_; }
    // The text height that the controls are laid out for, in device pixels.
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
