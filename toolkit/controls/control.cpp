#include "toolkit/controls/control.h"

#include "toolkit/controls/form.h"

#include <vector>

TControl::TControl(TForm& owner, NativePtr<Native> native)
    : TComponent(&owner), owner_(owner), native_(std::move(native)) {
    owner.controls_.push_back(this);
}

TControl::~TControl() { std::erase(owner_.controls_, this); }

void TControl::SetBounds(int left, int top, int width, int height) {
    layoutBounds_ = {left, top, left + width, top + height};
    LayOut();
}

void TControl::LayOut() {
    bounds_ = owner_.Scale().ControlBounds(layoutBounds_);
    ShowBounds();
    Resized();
}
