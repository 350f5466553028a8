/*
 * Drives the main form's edit box and scroll bar with QTest key events, taking Qt's own strings
 * and keys, and finds the scroll bar's parts for mouse input. The edits share one selection step,
 * which must come right before the key that replaces the text.
 */
#include "tests/support/user_input.h"

#include "toolkit/qt/native.h"
#include "window/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

void SelectAllText() {
    Widget(*Form1->Edit1).setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_A, Qt::ControlModifier);
}

}  // namespace

void TypeOverSelection(const QString& keys) {
    SelectAllText();
    // One click per character, so the box can report a change after each, where a paste inserts
    // all at once.
    QTest::keyClicks(&Widget(*Form1->Edit1), keys);
}

void PasteOverSelection(const QString& text) {
    QApplication::clipboard()->setText(text);
    SelectAllText();
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_V, Qt::ControlModifier);
}

void DeleteText() {
    SelectAllText();
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_Backspace);
}

void PressKeyOnScrollBar(Qt::Key key) {
    Widget(*Form1->ScrollBar1).setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Widget(*Form1->ScrollBar1), key);
}

QRect ScrollBarPart(QStyle::SubControl part) {
    QScrollBar& bar = Widget(*Form1->ScrollBar1);
    QStyleOptionSlider option;
    option.initFrom(&bar);
    // The option describes the whole bar; the part wanted is named in the call to the style.
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}
