#include "toolkit/web/native.h"

#include <emscripten.h>

TControl::TControl(TForm& owner, std::unique_ptr<Native> native)
    : TComponent(&owner), owner_(owner), native_(std::move(native)) {
    owner.controls_.push_back(this);
}

TControl::~TControl() = default;

// The page places elements in CSS pixels, the device pixels divided by the ratio.
void TControl::SetBounds(int left, int top, int width, int height) {
    bounds_ = owner_.Scale().ControlBounds({left, top, left + width, top + height});
    const TRect logical = owner_.Scale().ToLogical(bounds_);
    PageSetBounds(native_->element, logical.Left, logical.Top, logical.Right - logical.Left,
                  logical.Bottom - logical.Top);
    Resized();
}

void TControl::SetAccessibleName(const String& name) {
    PageSetAccessibleName(native_->element, name.data(), Length(name));
}

extern "C" EMSCRIPTEN_KEEPALIVE void WebControlRequest(void* control, PageRequest request, int value) {
    auto& native = *static_cast<TControl::Native*>(control);
    if (native.Request) native.Request(request, value);
}
