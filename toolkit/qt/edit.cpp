// The edit box over QLineEdit, which brings the editing itself: the keys,
// the selection, the clipboard, undo and its context menu. What it reports
// is every change of its text; the edit box decides which are changes.

#include "toolkit/controls/edit.h"

#include "toolkit/qt/edit_accessibility.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

// The line edit signals every change of its text, typed or set.
NativePtr<TControl::Native> TEdit::CreateHandle(TForm& owner, TEdit& edit) {
    InstallEditAccessibility();
    auto* widget = new QLineEdit(&ClientArea(owner));
    QObject::connect(widget, &QLineEdit::textChanged, [&edit](const QString& text) { edit.TextChanged(FromQString(text)); });
    return MakeNative<Native>(widget);
}

String TEdit::Text() const { return FromQString(Widget(*this).text()); }
void TEdit::ShowText(const String& text) { Widget(*this).setText(ToQString(text)); }
void TEdit::SelectAll() { Widget(*this).selectAll(); }
