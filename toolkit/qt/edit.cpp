#include "toolkit/controls/edit.h"

#include "toolkit/qt/edit_accessibility.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

TEdit::TEdit(TForm& owner) : TControl(owner, std::make_unique<Native>(new QLineEdit(&ClientArea(owner)))) {
    InstallEditAccessibility();
    QObject::connect(&Widget(*this), &QLineEdit::textChanged, [this](const QString& text) {
        TextChanged(FromQString(text));
    });
}

String TEdit::Text() const { return FromQString(Widget(*this).text()); }
void TEdit::SetText(const String& text) { Widget(*this).setText(ToQString(text)); }
