#include "toolkit/controls/edit.h"

#include "toolkit/web/native.h"

// The page tells of every text the user makes; the program's own come
// through SetText, as an input element raises nothing for those.
TEdit::TEdit(TForm& owner) : TControl(owner, std::make_unique<Native>(owner, PageControl::EditBox)) {
    Handle().Request = [this](PageRequest request, int) {
        if (request == PageRequest::Input) TextChanged(Text());
    };
}

String TEdit::Text() const { return PageText(Handle().element); }

// The text it holds already is left alone, so that the caret stays where it is.
// FIXME: the notification to TEdit::SetText, once the neutral control makes it.
void TEdit::SetText(const String& text) {
    if (text == Text()) return;
    PageSetText(Handle().element, text.data(), Length(text));
    TextChanged(text);
}
