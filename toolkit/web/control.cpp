// What every control shares on the page: its element's place, in CSS
// pixels, its name for assistive technology, and the page's reports of what
// the user asked of it, each to the control's own answer.

#include "toolkit/web/native.h"

#include <emscripten.h>

// The page places elements in CSS pixels, the device pixels divided by the ratio.
void TControl::ShowBounds() {
    const TRect logical = owner_.Scale().ToLogical(bounds_);
    PageSetBounds(native_->element, logical.Left, logical.Top, logical.Right - logical.Left,
                  logical.Bottom - logical.Top);
}

void TControl::SetAccessibleName(const String& name) {
    PageSetAccessibleName(native_->element, name.data(), Length(name));
}

extern "C" EMSCRIPTEN_KEEPALIVE void WebControlRequest(void* control, PageRequest request, int value, int extent) {
    auto& native = *static_cast<TControl::Native*>(control);
    if (native.Request) native.Request(request, value, extent);
}
