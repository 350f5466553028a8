// Arbitrary text put into the real form's edit box, offscreen, goes through
// the real handlers; afterwards the edit box, the scroll bar, the level and
// the picture agree as the rules say, and no level above the range was drawn.
//
// The form is built once. Every input starts from the form as it opened and
// puts back what it changed: so an input that breaks the rules breaks them
// again when replayed alone, and an input frees what it took, which spares
// libFuzzer's leak check from rerunning it. The exceptions that reach the
// application are counted where the error box would show them: the box
// itself has tests of its own, and building one costs more than all the rest
// of an input.

#include "tests/support/drawn_levels.h"
#include "tests/support/form_invariants.h"
#include "tests/support/main_form_fixture.h"
#include "toolkit/application/application.h"
#include "toolkit/conversions/int_text.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"
#include "window/main_form.h"
#include "window/program_identity.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

struct Session {
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<DrawnLevels> drawn;
    std::size_t errors = 0;
    // The redraws and the level when the picture was last compared.
    std::pair<int, int> checkedPicture{-1, 0};
};

Session* session = nullptr;

void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// Back to level 1 by the scroll bar, which draws only that level; setting the
// text also empties the edit box's undo history that an insertion grew. When
// the input left the level and the position as they opened, as a rejected
// text does, the text goes back without its handler, which would only redraw
// the picture just found right.
void Reset() {
    TScrollBar& scrollBar = *Form1->ScrollBar1;
    const int opened = scrollBar.Min();
    const String text = IntToStr(opened);
    if (Level == opened && scrollBar.Position() == opened) {
        const TNotifyEvent handler = std::exchange(Form1->Edit1->OnChange, nullptr);
        Form1->Edit1->SetText(text);
        Form1->Edit1->OnChange = handler;
    } else {
        scrollBar.SetPosition(opened);
        Form1->Edit1->SetText(text);
    }
    session->errors = 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    session = new Session;
    session->application = std::make_unique<TApplication>(*argc, *argv, ProgramIdentity);
    session->form = ShowNewMainForm();
    session->drawn = std::make_unique<DrawnLevels>(*Form1);
    // Only the conversion may fail, and then it names the text as it stands.
    Application->OnException = [](TObject*, const std::exception& error) {
        const auto* rejected = dynamic_cast<const EConvertError*>(&error);
        if (!rejected) Fail(std::string("not a conversion error: ") + error.what());
        if (rejected->Message() != u"'" + Form1->Edit1->Text() + u"' is not a valid integer value")
            Fail("the error names another text: " + ToUtf8(rejected->Message()));
        ++session->errors;
    };
    Reset();
    return 0;
}

// The first byte says how the text goes in: typed over the whole text as a
// paste would put it, or set by the program; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const LevelControls before = CurrentLevelControls();
    if (data[0] & 1) {
        Widget(*Form1->Edit1).selectAll();
        Widget(*Form1->Edit1).insert(text);
    } else {
        Form1->Edit1->SetText(FromQString(text));
    }
    const std::size_t boxes = session->errors;
    if (boxes > 1) Fail("more than one error reported");
    if (const std::string broken = LevelControlsViolation(before, CurrentLevelControls(), boxes == 1); !broken.empty())
        Fail(broken);
    if (session->drawn->Highest() > Form1->ScrollBar1->Max()) Fail("a level above the range was drawn");
    // A picture that nothing has redrawn since it was found right, at the
    // same level, is right still.
    const std::pair<int, int> picture{session->drawn->Redraws(), Level};
    if (picture != session->checkedPicture) {
        if (const std::string broken = PictureViolation(); !broken.empty()) Fail(broken);
        session->checkedPicture = picture;
    }
    Reset();
    return 0;
}
