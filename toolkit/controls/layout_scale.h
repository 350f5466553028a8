#pragma once

#include <QRect>

class QScreen;

// Maps a form's layout, made for a screen of 96 dots per inch on which the
// form's font is 13 pixels high, to the screen it shows on. On a denser
// screen the font grows with the density; when its height then differs from
// 13, every control's position and size grows by the ratio of the two
// heights. Device pixels are the screen's own; Qt places widgets in logical
// pixels, device pixels divided by the screen's device-pixel ratio.
class TLayoutScale {
public:
    TLayoutScale(double logicalDotsPerInch, double devicePixelRatio);
    explicit TLayoutScale(const QScreen& screen);

    // The text height of the form's font on this screen, in device pixels.
    int TextHeight() const { return textHeight_; }
    // A font height of the layout, in logical pixels (Qt applies the ratio itself).
    int FontPixelHeight(int layoutHeight) const;
    // A control's bounds from the layout, in device pixels.
    QRect ControlBounds(const QRect& layout) const;

    int ToDevice(int logical) const;
    int ToLogical(int device) const;
    // Each edge at the first logical pixel at or past it.
    QRect ToLogical(const QRect& device) const;

private:
    double logicalDotsPerInch_;
    double devicePixelRatio_;
    int textHeight_;
};
