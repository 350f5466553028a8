#include "tests/support/main_form_fixture.h"

#include "toolkit/web/native.h"

void ShowForm(TForm& form) { form.Handle().Show(); }

void MainFormTest::TearDown() {
    form_.reset();
    Form1 = nullptr;
}

// As the page reports a command chosen from its menu.
void ChooseMenuCommand(const TMenuItem& command) { WebMenuCommand(const_cast<TMenuItem*>(&command)); }
