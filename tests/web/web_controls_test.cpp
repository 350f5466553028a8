// The web layer's part: what page.js reports of the user's input, turned
// into the controls' own changes.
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
    void Request(PageRequest request, int value = 0) { WebControlRequest(&bar_->Handle(), request, value); }
    // What the page reports once the user has changed the edit box's text.
    void Typed(const String& text) {
        PageSetText(edit_->Handle().element, text.data(), Length(text));
        WebControlRequest(&edit_->Handle(), PageRequest::Input, 0);
    }

    TForm form_;
    TScrollBar* bar_ = new TScrollBar(form_);
    TEdit* edit_ = new TEdit(form_);
    std::vector<int> positions_;
    std::vector<String> texts_;
};

TEST_F(WebControlsTest, ScrollBarRequestsMoveItWithinItsRangeAndNotifyOnlyRealChanges) {
    const struct {
        PageRequest request;
        int value;
        int position;
    } steps[] = {
        {PageRequest::LineRight, 0, 2}, {PageRequest::PageRight, 0, 3}, {PageRequest::LineLeft, 0, 2},
        {PageRequest::PageLeft, 0, 1},  {PageRequest::LineLeft, 0, 1},  {PageRequest::PageLeft, 0, 1},
        {PageRequest::End, 0, 9},       {PageRequest::LineRight, 0, 9}, {PageRequest::Home, 0, 1},
        {PageRequest::Thumb, 6, 6},     {PageRequest::Thumb, 6, 6},     {PageRequest::Thumb, 12, 9},
        {PageRequest::Thumb, -3, 1},    {PageRequest::Input, 0, 1},
    };
    bar_->SetPosition(1);
    positions_.clear();
    std::vector<int> expected;
    int previous = 1;
    for (const auto& step : steps) {
        Request(step.request, step.value);
        EXPECT_EQ(bar_->Position(), step.position) << static_cast<int>(step.request) << " " << step.value;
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

}  // namespace
