#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

TControl::TControl(TForm& owner, std::unique_ptr<Native> native)
    : TComponent(&owner), owner_(owner), native_(std::move(native)) {
    owner.controls_.push_back(this);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
    bounds_ = owner_.Scale().ControlBounds({left, top, left + width, top + height});
    const TRect logical = owner_.Scale().ToLogical(bounds_);
    native_->widget->setGeometry(logical.Left, logical.Top, logical.Right - logical.Left, logical.Bottom - logical.Top);
    Resized();
}

void TControl::SetAccessibleName(const String& name) { native_->widget->setAccessibleName(ToQString(name)); }
