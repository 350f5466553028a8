// The edit box: an input element on the page, whose every new text the
// page reports.

#include "toolkit/controls/edit.h"

#include "toolkit/web/native.h"

// The page tells of every text the user makes; an input element raises
// nothing for the program's own, which TEdit::SetText passes on itself.
NativePtr<TControl::Native> TEdit::CreateHandle(TForm& owner, TEdit& edit) {
    auto native = MakeNative<Native>(owner, PageControl::EditBox);
    native->Request = [&edit](PageRequest request, int, int) {
        if (request == PageRequest::Input) edit.TextChanged(edit.Text());
    };
    return native;
}

String TEdit::Text() const { return PageText(Handle().element); }
void TEdit::ShowText(const String& text) { PageSetText(Handle().element, text.data(), Length(text)); }
void TEdit::SelectAll() { PageSelectAll(Handle().element); }
