#include "tests/support/main_form_fixture.h"

#include "toolkit/web/native.h"

std::unique_ptr<TForm1> ShowNewMainForm() {
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->Complete();
    ShowForm(*form);
    return form;
}

void ShowForm(TForm& form) { form.Handle().Show(); }

void MainFormTest::TearDown() {
    form_.reset();
    Form1 = nullptr;
}

// As the page reports a command chosen from its menu.
void ChooseMenuCommand(const TMenuItem& command) { WebMenuCommand(const_cast<TMenuItem*>(&command)); }
