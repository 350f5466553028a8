#include "tests/support/main_form_fixture.h"

#include <vector>

namespace {

// The main form before it is completed, counting its OnResize and the client
// width each one saw, and still redrawing for it.
class FormResizeTest : public MainFormTest {
protected:
    void SetUp() override {
        Level = 0;
        form_ = NewMainForm();
        Form1->OnResize = [redraw = Form1->OnResize, this](TObject* sender) {
            widths_.push_back(Form1->ClientWidth());
            redraw(sender);
        };
    }

    std::vector<int> widths_;
};

// OnResize waits for the complete form to show, comes once as it does, and
// then once for each new size of the client area, however the platform
// settles it (its own scroll bars shown or hidden, several notifications of
// one size), always when the size is settled: a handler sees the width the
// client area keeps.
TEST_F(FormResizeTest, OnceWhenFirstShownThenOnceForEachNewSize) {
    ResizeWindow(600, 700);
    EXPECT_TRUE(widths_.empty()) << "resized before it was complete";
    Form1->Complete();
    ResizeWindow(600, 700);
    EXPECT_TRUE(widths_.empty()) << "resized before it was shown";
    ShowForm(*Form1);
    ASSERT_EQ(widths_.size(), 1u) << "shown";
    EXPECT_EQ(widths_.back(), Form1->ClientWidth());

    const struct {
        const char* change;
        int width;
        int height;
        std::size_t resizes;
    } cases[] = {{"the same size", 600, 700, 0},
                 {"only the height", 600, 650, 1},
                 {"only the width", 640, 650, 1},
                 {"small enough for both of the form's scroll bars", 300, 300, 1},
                 {"the same small size", 300, 300, 0},
                 {"large enough for none", 640, 650, 1}};
    for (const auto& c : cases) {
        widths_.clear();
        ResizeWindow(c.width, c.height);
        ASSERT_EQ(widths_.size(), c.resizes) << c.change;
        if (c.resizes) {
            EXPECT_EQ(widths_.back(), Form1->ClientWidth()) << c.change;
        }
    }
}

// A closed form tells of no size; shown again, it tells of the one it has if that is new.
TEST_F(FormResizeTest, NoneWhileClosedAndOnceWhenShownAgainAtANewSize) {
    Form1->Complete();
    ShowForm(*Form1);
    Form1->Close();
    widths_.clear();
    ResizeWindow(640, 650);
    EXPECT_TRUE(widths_.empty()) << "resized while closed";
    ShowForm(*Form1);
    ASSERT_EQ(widths_.size(), 1u) << "shown again";
    EXPECT_EQ(widths_.back(), Form1->ClientWidth());
}

}  // namespace
