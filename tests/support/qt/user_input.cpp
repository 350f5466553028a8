/*
 * Plays a user's typing, pasting, deleting and key presses on the main form as QTest key events.
 * Each edit first focuses the box and selects everything, so the key that follows acts on the
 * whole text. Form1 must be set.
 */
#include "tests/support/user_input.h"

#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"
#include "window/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

void SelectAllText() {
    Widget(*Form1->Edit1).setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_A, Qt::ControlModifier);
}

Qt::Key QtKey(ScrollBarKey key) {
    switch (key) {
    case ScrollBarKey::Left: return Qt::Key_Left;
    case ScrollBarKey::Right: return Qt::Key_Right;
    case ScrollBarKey::Up: return Qt::Key_Up;
    case ScrollBarKey::Down: return Qt::Key_Down;
    case ScrollBarKey::PageUp: return Qt::Key_PageUp;
    case ScrollBarKey::PageDown: return Qt::Key_PageDown;
    case ScrollBarKey::Home: return Qt::Key_Home;
    case ScrollBarKey::End: return Qt::Key_End;
    }
    // Reached only by a value that none of the cases names.
    return Qt::Key_unknown;
}

}  // namespace

// With no keys nothing is typed, and the old text stays, selected.
void TypeOverSelection(const String& keys) {
    SelectAllText();
    QTest::keyClicks(&Widget(*Form1->Edit1), ToQString(keys));
}

void PasteOverSelection(const String& text) {
    // Filled before the keystroke, since Ctrl+V reads it; what the clipboard held is lost.
    QApplication::clipboard()->setText(ToQString(text));
    SelectAllText();
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_V, Qt::ControlModifier);
}

void DeleteText() {
    SelectAllText();
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_Backspace);
}

void PressKeyOnScrollBar(ScrollBarKey key) {
    Widget(*Form1->ScrollBar1).setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Widget(*Form1->ScrollBar1), QtKey(key));
}
