// What every control's widget shares: its place, in Qt's logical pixels,
// and its accessible name, which Qt hands to AT-SPI.

#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

// Qt places widgets in logical pixels.
void TControl::ShowBounds() {
    const TRect logical = owner_.Scale().ToLogical(bounds_);
    native_->widget->setGeometry(logical.Left, logical.Top, logical.Right - logical.Left, logical.Bottom - logical.Top);
}

void TControl::SetAccessibleName(const String& name) { native_->widget->setAccessibleName(ToQString(name)); }
