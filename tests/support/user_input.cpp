#include "tests/support/user_input.h"

#include "window/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

void SelectAllText() {
    Form1->Edit1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Form1->Edit1, Qt::Key_A, Qt::ControlModifier);
}

}  // namespace

void TypeOverSelection(const QString& keys) {
    SelectAllText();
    QTest::keyClicks(Form1->Edit1, keys);
}

void PasteOverSelection(const QString& text) {
    QApplication::clipboard()->setText(text);
    SelectAllText();
    QTest::keyClick(Form1->Edit1, Qt::Key_V, Qt::ControlModifier);
}

void DeleteText() {
    SelectAllText();
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
}

void PressKeyOnScrollBar(Qt::Key key) {
    Form1->ScrollBar1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form1->ScrollBar1, key);
}
