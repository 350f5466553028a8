#include "toolkit/controls/edit.h"

#include "toolkit/application/delivery.h"

TEdit::TEdit(TForm& owner) : TControl(owner) {
    connect(this, &QLineEdit::textChanged, this, [this] { Deliver(OnChange, this); });
}
