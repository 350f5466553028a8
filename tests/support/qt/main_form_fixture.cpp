#include "tests/support/main_form_fixture.h"

#include "toolkit/qt/native.h"

#include <QTest>

#include <stdexcept>

void ShowForm(TForm& form) {
    Widget(form).show();
    if (!QTest::qWaitForWindowExposed(&Widget(form))) throw std::runtime_error("the form did not show");
    QCoreApplication::sendPostedEvents();
}

void MainFormTest::TearDown() { form_.reset(); }

void MainFormTest::ResizeWindow(int width, int height) {
    Widget(*Form1).resize(width, height);
    QCoreApplication::sendPostedEvents();
}

void MainFormTest::ResizeWindowHeight(int height) { ResizeWindow(Widget(*Form1).width(), height); }

void ChooseMenuCommand(const TMenuItem& command) { Action(command).trigger(); }
