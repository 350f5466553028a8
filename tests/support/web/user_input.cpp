#include "tests/support/user_input.h"

#include "toolkit/web/native.h"
#include "window/main_form.h"

namespace {

TControl::Native& EditBox() { return Form1->Edit1->Handle(); }

// What the browser does at each change the user makes to the edit box's
// text: the element takes the new value, and page.js reports an input.
void Edit(const String& text) {
    PageSetText(EditBox().element, text.data(), Length(text));
    WebControlRequest(&EditBox(), PageRequest::Input, 0);
}

PageRequest RequestOf(ScrollBarKey key) {
    switch (key) {
    case ScrollBarKey::Left:
    case ScrollBarKey::Up: return PageRequest::LineLeft;
    case ScrollBarKey::Right:
    case ScrollBarKey::Down: return PageRequest::LineRight;
    case ScrollBarKey::PageUp: return PageRequest::PageLeft;
    case ScrollBarKey::PageDown: return PageRequest::PageRight;
    case ScrollBarKey::Home: return PageRequest::Home;
    case ScrollBarKey::End: return PageRequest::End;
    }
    return PageRequest::Input;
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

// page.js's keys of the scroll bar, as the desktop builds step them.
void PressKeyOnScrollBar(ScrollBarKey key) {
    TControl::Native& bar = Form1->ScrollBar1->Handle();
    PageFocus(bar.element, true);
    WebControlRequest(&bar, RequestOf(key), 0);
}
