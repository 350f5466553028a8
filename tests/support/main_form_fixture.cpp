#include "tests/support/main_form_fixture.h"

#include <QTest>

#include <stdexcept>

std::unique_ptr<TForm1> ShowNewMainForm() {
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->Complete();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) throw std::runtime_error("the main form did not show");
    return form;
}

void MainFormTest::SetUp() {
    Level = 0;
    form_ = ShowNewMainForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
}

void MainFormTest::TearDown() {
    form_.reset();
    Form1 = nullptr;
}

void MainFormTest::ResizeWindow(int width, int height) {
    Form1->resize(width, height);
    QCoreApplication::sendPostedEvents();
}

void MainFormTest::SetClientWidth(int width) {
    ResizeWindow(Form1->width(), 700);
    Form1->SetClientWidth(width);
    ASSERT_EQ(Form1->ClientWidth(), width);
}
