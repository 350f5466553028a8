// The label: a label element, naming the control it is for.

#include "toolkit/controls/label.h"

#include "toolkit/web/native.h"

NativePtr<TControl::Native> TLabel::CreateHandle(TForm& owner, TLabel&) {
    return MakeNative<Native>(owner, PageControl::Caption);
}

String TLabel::Caption() const { return PageText(Handle().element); }
void TLabel::SetCaption(const String& caption) { PageSetText(Handle().element, caption.data(), Length(caption)); }

void TLabel::SetAlignment(TAlignment alignment) { PageSetAlignment(Handle().element, alignment); }

void TLabel::SetFocusControl(TControl* control) { PageSetLabelFor(Handle().element, control ? control->Handle().element : 0); }
