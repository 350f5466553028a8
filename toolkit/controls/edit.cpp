#include "toolkit/controls/edit.h"

#include "toolkit/application/delivery.h"
#include "toolkit/controls/edit_accessibility.h"

TEdit::TEdit(TForm& owner) : TControl(owner) {
    InstallEditAccessibility();
    connect(this, &QLineEdit::textChanged, this, &TEdit::TextChanged);
}

void TEdit::TextChanged(const QString& text) {
    if (text == notifiedText_) return;
    notifiedText_ = text;
    Deliver(OnChange, this);
}
