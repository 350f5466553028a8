#include "tests/support/main_form_fixture.h"

#include "tests/support/web/null_page.h"
#include "toolkit/web/native.h"

void ShowForm(TForm& form) { form.Handle().Show(); }

void MainFormTest::TearDown() {
    form_.reset();
    // The next form loads on a page at the layout's density again.
    NullPageSetRatio(1);
}

// As the page reports a command chosen from its menu.
void ChooseMenuCommand(const TMenuItem& command) { WebMenuCommand(const_cast<TMenuItem*>(&command)); }
