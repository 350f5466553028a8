#include "toolkit/controls/label.h"

#include "toolkit/web/native.h"

TLabel::TLabel(TForm& owner) : TControl(owner, std::make_unique<Native>(owner, PageControl::Caption)) {
    SetAlignment(taLeftJustify);
}

String TLabel::Caption() const { return PageText(Handle().element); }
void TLabel::SetCaption(const String& caption) { PageSetText(Handle().element, caption.data(), Length(caption)); }

void TLabel::SetAlignment(TAlignment alignment) { PageSetAlignment(Handle().element, alignment); }

void TLabel::SetFocusControl(TControl* control) { PageSetLabelFor(Handle().element, control ? control->Handle().element : 0); }
