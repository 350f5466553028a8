#pragma once

#include "toolkit/controls/form.h"
#include "toolkit/controls/layout_scale.h"

#include <QRect>

// A Qt widget placed on a form's client area at a fixed position and size.
template <class QtWidget>
class TControl : public QtWidget {
public:
    explicit TControl(TForm& owner) : QtWidget(owner.ClientArea()), scale_(owner.Scale()) {}

    // In device pixels.
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    // Bounds from the layout, scaled for the screen.
    void SetBounds(int left, int top, int width, int height) {
        bounds_ = scale_.ControlBounds({left, top, width, height});
        this->setGeometry(scale_.ToLogical(bounds_));
    }

private:
    const TLayoutScale& scale_;
    QRect bounds_;
};
