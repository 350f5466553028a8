#include "tests/support/user_input.h"

#include "toolkit/web/native.h"
#include "window/main_form.h"

namespace {

TControl::Native& EditBox() { return Form1->Edit1->Handle(); }

// What the browser does at each change the user makes to the edit box's
// text: the element takes the new value, and the page reports an input.
void Edit(const String& text) {
    PageSetText(EditBox().element, text.data(), Length(text));
    WebControlRequest(&EditBox(), PageRequest::Input, 0, 0);
}

}  // namespace

// The first key replaces the selected text; each next one goes in at the
// caret, which is at the end of whatever text the program set meanwhile.
void TypeOverSelection(const String& keys) {
    bool first = true;
    for (char16_t key : keys) {
        Edit(first ? String(1, key) : Form1->Edit1->Text() + key);
        first = false;
    }
}

void PasteOverSelection(const String& text) { Edit(text); }

void DeleteText() { Edit(String()); }

// The page reports the key, numbered as TNavigationKey; the control decides what it asks for.
void PressKeyOnScrollBar(ScrollBarKey key) {
    TControl::Native& bar = Form1->ScrollBar1->Handle();
    PageFocus(bar.element, true);
    WebControlRequest(&bar, PageRequest::Key, static_cast<int>(key), 0);
}
