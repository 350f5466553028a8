/*
 * Web side of the main form's test fixture: it builds and shows the form, keeps the global Form1
 * pointing at it, and plays the browser's part in a resize.
 */
#include "tests/support/main_form_fixture.h"

#include "toolkit/web/native.h"

extern "C" void NullPageResize(int form, int width, int height);

std::unique_ptr<TForm1> ShowNewMainForm() {
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->Complete();
    form->Handle().Show();
    return form;
}

void MainFormTest::TearDown() {
    form_.reset();
    // Cleared after the form's destruction, so that no dangling pointer is left.
    Form1 = nullptr;
}

// The browser window's client area; the page reports the new size at once.
void MainFormTest::ResizeWindow(int width, int height) {
    TForm::Native& form = Form1->Handle();
    NullPageResize(form.element, width, height);
    WebFormResized(&form);
}

void MainFormTest::ResizeWindowHeight(int height) { ResizeWindow(Form1->ClientWidth(), height); }
