#include "toolkit/controls/edit.h"

#include "toolkit/application/delivery.h"

void TEdit::TextChanged(const String& text) {
    if (text == notifiedText_) return;
    notifiedText_ = text;
    Deliver(OnChange, this);
}
