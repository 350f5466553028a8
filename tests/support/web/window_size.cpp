#include "tests/support/main_form_fixture.h"

#include "toolkit/web/native.h"

// What a test's resize of the browser window does to null_page.js.
extern "C" void NullPageResize(int form, int width, int height);

// The browser window's client area; the page reports the new size at once.
void MainFormTest::ResizeWindow(int width, int height) {
    TForm::Native& form = Form1->Handle();
    NullPageResize(form.element, width, height);
    WebFormResized(&form);
}

void MainFormTest::ResizeWindowHeight(int height) { ResizeWindow(Form1->ClientWidth(), height); }
