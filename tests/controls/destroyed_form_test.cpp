#include "tests/support/main_form_fixture.h"

namespace {

// How often each handler of the form ran.
struct HandlerRuns {
    int resize = 0;
    int editChange = 0;
    int scrollBarChange = 0;
    int exitClick = 0;
    int closed = 0;
};

// What the form's handlers answer: a change of text, of position, of client
// width, the "Exit" command, and the window closing. Taken from the form while it is whole, as
// only its TForm part is left once it has begun to go.
class EventSources {
public:
    explicit EventSources(TForm1& form)
        : form_(form), edit_(*form.Edit1), scrollBar_(*form.ScrollBar1), exit_(*form.Exit1) {}

    // Provokes every event.
    void Provoke() const {
        edit_.SetText(edit_.Text() == u"7" ? u"6" : u"7");
        scrollBar_.SetPosition(scrollBar_.Position() == 5 ? 4 : 5);
        form_.SetClientWidth(form_.ClientWidth() - 20);
        ChooseMenuCommand(exit_);
        form_.Close();
    }

private:
    TForm& form_;
    TEdit& edit_;
    TScrollBar& scrollBar_;
    TMenuItem& exit_;
};

// Made last of the form's components, so freed first, while the controls are
// all still there: as it goes, it provokes every event once more.
class ProvokerOnTheWayOut : public TComponent {
public:
    explicit ProvokerOnTheWayOut(TForm1& form) : TComponent(&form), sources_(form) {}
    ~ProvokerOnTheWayOut() override { sources_.Provoke(); }

private:
    EventSources sources_;
};

using DestroyedFormTest = MainFormTest;

// Once the form has begun to go, nothing reaches its handlers, neither what
// its own going sets off (on Windows, the client area grows as the menu bar
// goes) nor what its controls still tell of.
TEST_F(DestroyedFormTest, NoHandlerRunsOnceTheFormIsBeingDestroyed) {
    HandlerRuns runs;
    Form1->OnResize = [&runs](TObject*) { ++runs.resize; };
    Form1->Edit1->OnChange = [&runs](TObject*) { ++runs.editChange; };
    Form1->ScrollBar1->OnChange = [&runs](TObject*) { ++runs.scrollBarChange; };
    Form1->Exit1->OnClick = [&runs](TObject*) { ++runs.exitClick; };
    Form1->OnClosed = [&runs](TObject*) { ++runs.closed; };
    new ProvokerOnTheWayOut(*Form1);

    EventSources(*Form1).Provoke();
    ASSERT_GE(runs.resize, 1);
    ASSERT_EQ(runs.editChange, 1);
    ASSERT_EQ(runs.scrollBarChange, 1);
    ASSERT_EQ(runs.exitClick, 1);
    ASSERT_EQ(runs.closed, 1);

    runs = {};
    form_.reset();
    EXPECT_EQ(runs.resize, 0);
    EXPECT_EQ(runs.editChange, 0);
    EXPECT_EQ(runs.scrollBarChange, 0);
    EXPECT_EQ(runs.exitClick, 0);
    EXPECT_EQ(runs.closed, 0);
}

// Form1 names its form until that form goes, and then none; a form that goes
// while Form1 names another leaves it as it is.
TEST(MainFormReferenceTest, NamesTheFormUntilItGoesAndThenNone) {
    auto first = NewMainForm();
    auto second = NewMainForm();
    ASSERT_EQ(Form1, second.get());
    first.reset();
    EXPECT_EQ(Form1, second.get());
    second.reset();
    EXPECT_EQ(Form1, nullptr);
}

}  // namespace
