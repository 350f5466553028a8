#include "tests/support/main_form_fixture.h"

#include <QTest>

void MainFormTest::SetUp() {
    Level = 0;
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    form_->Complete();
    form_->show();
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
