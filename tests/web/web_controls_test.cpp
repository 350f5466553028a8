// The web layer's part: what the page reports of the user's input, turned
// into the controls' own changes, and the error boxes, which the page cannot
// wait for.
#include "toolkit/application/error_box.h"
#include "toolkit/web/native.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class WebControlsTest : public ::testing::Test {
protected:
    WebControlsTest() {
        bar_->SetRange(1, 9);
        bar_->OnChange = [this](TObject*) { positions_.push_back(bar_->Position()); };
        edit_->OnChange = [this](TObject*) { texts_.push_back(edit_->Text()); };
    }
    void Request(PageRequest request, int value, int extent) { WebControlRequest(&bar_->Handle(), request, value, extent); }
    // What the page reports once the user has changed the edit box's text.
    void Typed(const String& text) {
        PageSetText(edit_->Handle().element, text.data(), Length(text));
        WebControlRequest(&edit_->Handle(), PageRequest::Input, 0, 0);
    }

    TForm form_;
    TScrollBar* bar_ = new TScrollBar(form_);
    TEdit* edit_ = new TEdit(form_);
    std::vector<int> positions_;
    std::vector<String> texts_;
};

// The thumb's drags are on a travel of 80 device pixels over 1..9, 10 to a position.
TEST_F(WebControlsTest, ScrollBarRequestsMoveItWithinItsRangeAndNotifyOnlyRealChanges) {
    const auto key = [](TNavigationKey navigation) { return static_cast<int>(navigation); };
    const struct {
        PageRequest request;
        int value;
        int extent;
        int position;
    } steps[] = {
        {PageRequest::LineRight, 0, 0, 2},
        {PageRequest::PageRight, 0, 0, 3},
        {PageRequest::LineLeft, 0, 0, 2},
        {PageRequest::PageLeft, 0, 0, 1},
        {PageRequest::LineLeft, 0, 0, 1},
        {PageRequest::PageLeft, 0, 0, 1},
        {PageRequest::Key, key(TNavigationKey::End), 0, 9},
        {PageRequest::LineRight, 0, 0, 9},
        {PageRequest::Key, key(TNavigationKey::Home), 0, 1},
        {PageRequest::Thumb, 50, 80, 6},
        {PageRequest::Thumb, 54, 80, 6},
        {PageRequest::Thumb, 56, 80, 7},
        {PageRequest::Thumb, 120, 80, 9},
        {PageRequest::Thumb, -30, 80, 1},
        {PageRequest::Thumb, 70, 80, 8},
        // With no travel, the thumb stands at Min.
        {PageRequest::Thumb, 30, 0, 1},
        // A key the control does not know, and a text typed, move nothing.
        {PageRequest::Key, 99, 0, 1},
        {PageRequest::Input, 0, 0, 1},
    };
    bar_->SetPosition(1);
    positions_.clear();
    std::vector<int> expected;
    int previous = 1;
    for (const auto& step : steps) {
        Request(step.request, step.value, step.extent);
        EXPECT_EQ(bar_->Position(), step.position)
            << static_cast<int>(step.request) << " " << step.value << " of " << step.extent;
        if (step.position != previous) expected.push_back(step.position);
        previous = step.position;
    }
    EXPECT_EQ(positions_, expected);
}

TEST_F(WebControlsTest, EditBoxTellsOfEveryNewTextOnce) {
    Typed(u"4");
    Typed(u"4");
    edit_->SetText(u"4");
    edit_->SetText(u"05");
    Typed(u"");
    EXPECT_EQ(texts_, (std::vector<String>{u"4", u"05", u""}));
    EXPECT_EQ(edit_->Text(), u"");
}

extern "C" int NullPageErrorBoxes();
extern "C" int NullPageErrorBoxText(char16_t* to, int capacity);
extern "C" int NullPageFocusKept();
extern "C" int NullPageFocusReturned();

// What the page shows: how many boxes it has opened, the last one's text, how
// often it kept the focus and gave it back.
struct ErrorBoxPage {
    int opened = NullPageErrorBoxes();
    String text = [] {
        String shown(64, u'\0');
        shown.resize(static_cast<std::size_t>(NullPageErrorBoxText(shown.data(), static_cast<int>(shown.size()))));
        return shown;
    }();
    int focusKept = NullPageFocusKept();
    int focusReturned = NullPageFocusReturned();
};

// Boxes raised while one shows wait their turn and open in order, each as the
// one before is dismissed; the focus is kept as the first opens and given back
// once the last is dismissed, and only then.
TEST(WebErrorBoxTest, OneShowsAtATimeInTurnAndTheFocusGoesBackAfterTheLast) {
    const ErrorBoxPage before;
    ShowErrorBox(nullptr, u"hilbert", u"first");
    ShowErrorBox(nullptr, u"hilbert", u"second");
    ShowErrorBox(nullptr, u"hilbert", u"third");
    const struct {
        const char* after;
        int opened;
        const char16_t* text;
        int focusReturned;
    } steps[] = {{"three raised", 1, u"first", 0},
                 {"the first dismissed", 2, u"second", 0},
                 {"the second dismissed", 3, u"third", 0},
                 {"the third dismissed", 3, u"third", 1},
                 {"a dismissal with none showing", 3, u"third", 1}};
    bool first = true;
    for (const auto& step : steps) {
        if (!first) WebErrorBoxClosed();
        first = false;
        const ErrorBoxPage page;
        EXPECT_EQ(page.opened - before.opened, step.opened) << step.after;
        EXPECT_EQ(page.text, step.text) << step.after;
        EXPECT_EQ(page.focusKept - before.focusKept, 1) << step.after;
        EXPECT_EQ(page.focusReturned - before.focusReturned, step.focusReturned) << step.after;
    }
}

}  // namespace
