#pragma once

#include "toolkit/controls/form.h"

// A Qt widget placed on a form's client area at a fixed position and size.
template <class QtWidget>
class TControl : public QtWidget {
public:
    explicit TControl(TForm& owner) : QtWidget(owner.ClientArea()) {}

    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    void SetBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }
};
