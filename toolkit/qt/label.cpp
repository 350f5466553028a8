// The label over QLabel, which draws the caption; its buddy is the control
// it names for assistive technology.

#include "toolkit/controls/label.h"

#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

NativePtr<TControl::Native> TLabel::CreateHandle(TForm& owner, TLabel&) {
    return MakeNative<Native>(new QLabel(&ClientArea(owner)));
}

String TLabel::Caption() const { return FromQString(Widget(*this).text()); }
void TLabel::SetCaption(const String& caption) { Widget(*this).setText(ToQString(caption)); }

void TLabel::SetAlignment(TAlignment alignment) {
    QLabel& label = Widget(*this);
    switch (alignment) {
    case taLeftJustify: label.setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
    case taRightJustify: label.setAlignment(Qt::AlignRight | Qt::AlignTop); break;
    case taCenter: label.setAlignment(Qt::AlignHCenter | Qt::AlignTop); break;
    }
}

void TLabel::SetFocusControl(TControl* control) { Widget(*this).setBuddy(control ? control->Handle().widget : nullptr); }
