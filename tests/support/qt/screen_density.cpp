/*
 * Moves the main form to a screen of a given density and reads back what tests compare: text
 * height, focus and the edit box's selection.
 */
#include "tests/support/main_form_fixture.h"

#include "toolkit/qt/native.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

// The offscreen platform's screens, from the configuration the test is run
// with: the window goes where one of them lies, and onto it.
void MainFormTest::MoveToScreen(double logicalDotsPerInch, double devicePixelRatio) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const QScreen* screen) {
        // The match is exact, so the configuration must list the very values a test passes.
        return screen->logicalDotsPerInch() == logicalDotsPerInch && screen->devicePixelRatio() == devicePixelRatio;
    });
    if (found == screens.end()) throw std::runtime_error("no screen of that density: run with tests/qt/screens.json");
    QWidget& window = Widget(*Form1);
    window.move((*found)->geometry().topLeft() + QPoint(40, 40));
    // windowHandle() is null until the native window exists, so the form must have been shown
    // first.
    window.windowHandle()->setScreen(*found);
    QCoreApplication::sendPostedEvents();
}

int MainFormTest::TextHeightOnScreen(double logicalDotsPerInch, double devicePixelRatio) {
    return TLayoutScale(logicalDotsPerInch, devicePixelRatio).TextHeight();
}

bool MainFormTest::HasFocus(const TControl& control) { return QApplication::focusWidget() == control.Handle().widget; }

std::pair<int, int> MainFormTest::EditSelection() {
    const QLineEdit& edit = Widget(*Form1->Edit1);
    // Without a selection selectionStart() is -1, so the caret stands for both ends: a caret at 3
    // gives {3, 3}.
    if (!edit.hasSelectedText()) return {edit.cursorPosition(), edit.cursorPosition()};
    return {edit.selectionStart(), edit.selectionEnd()};
}
