#include "toolkit/controls/edit.h"

#include "toolkit/system/delivery.h"

TEdit::TEdit(TForm& owner) : TControl(owner, CreateHandle(owner, *this)) {}

// A platform that reports the text it is given has notified already; one
// that does not, as a web page's input does not, is caught up here.
void TEdit::SetText(const String& text) {
    if (text == Text()) return;
    ShowText(text);
    TextChanged(Text());
}

void TEdit::TextChanged(const String& text) {
    if (text == notifiedText_) return;
    notifiedText_ = text;
    Deliver(OnChange, this);
}
