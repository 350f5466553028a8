#include "tests/e2e/eventually.h"
#include "tests/e2e/running_program.h"

#include <X11/keysym.h>

#include <vector>

namespace {

// The box's lowest band of drawn rows holds its buttons: one span of drawn
// columns for each.
std::vector<TRect> ButtonRow(const TBitmap& box) {
    const TBitmap::Pixel background = box.PixelAt(0, 0);
    const auto drawnInRow = [&](int row) {
        for (int column = 0; column < box.Width(); ++column)
            if (box.PixelAt(column, row) != background) return true;
        return false;
    };
    int bottom = box.Height();
    while (bottom > 0 && !drawnInRow(bottom - 1)) --bottom;
    int top = bottom;
    while (top > 0 && drawnInRow(top - 1)) --top;

    const auto drawnInColumn = [&](int column) {
        for (int row = top; row < bottom; ++row)
            if (box.PixelAt(column, row) != background) return true;
        return false;
    };
    std::vector<TRect> buttons;
    for (int column = 0; column < box.Width(); ++column) {
        if (!drawnInColumn(column)) continue;
        const int left = column;
        while (column < box.Width() && drawnInColumn(column)) ++column;
        buttons.push_back({left, top, column, bottom});
    }
    return buttons;
}

enum class Dismissal { EnterKey, ClickOnOk };

struct RejectedText {
    const char* name;
    XKeySym key;  // typed after "3", whose caret ends the text
    Dismissal dismissal;
};

class RejectedTextTest : public RunningProgramTest {
protected:
    // Sets level 3, then types the key, which must bring up the error box
    // with its one button.
    void TypeAfterThree(XKeySym key) {
        x_->TapKey(XK_3);
        ASSERT_EQ(AwaitPicture(3), "");
        x_->TapKey(key);
        const std::optional<XWindow> box = AwaitErrorBox();
        ASSERT_TRUE(box) << "no error box with the keyboard focus";
        box_ = *box;
        std::vector<TRect> buttons;
        ASSERT_TRUE(Eventually([&] {
            const std::optional<WindowGeometry> geometry = x_->Geometry(box_);
            const std::unique_ptr<TBitmap> picture =
                geometry ? x_->Capture(box_, 0, 0, geometry->width, geometry->height) : nullptr;
            if (picture) buttons = ButtonRow(*picture);
            return buttons.size() == 1;
        })) << buttons.size() << " buttons in the error box";
        ok_ = buttons.front();
    }

    void PressOk() {
        if (!UnderWine()) return x_->Click(box_, (ok_.Left + ok_.Right) / 2, (ok_.Top + ok_.Bottom) / 2);
        // FIXME: Wine with no window manager now and then drops every click
        // on a box it is activating, so there OK is pressed with Return, the
        // box's default button, once the box has the focus.
        x_->GiveFocus(box_);
        PressReturn();
    }

    // Return presses the box's default button, OK, once the box has the focus.
    void PressReturn() {
        ASSERT_TRUE(Eventually([this] { return x_->FocusWindow() == box_; })) << "the error box has no keyboard focus";
        x_->TapKey(XK_Return);
    }

    // Once the box has gone, level, picture and scroll bar are at 3 still.
    void ExpectLevelThreeKept() {
        ASSERT_TRUE(AwaitGone(box_)) << "the error box stayed";
        EXPECT_EQ(AwaitPicture(3), "");
        ASSERT_TRUE(RefocusMainWindow()) << "the main window has no keyboard focus";
        // One step from where the scroll bar stands.
        x_->TapKey(XK_Tab);
        x_->TapKey(XK_Right);
        EXPECT_EQ(AwaitPicture(4), "") << "the scroll bar had left 3";
    }

    XWindow box_ = 0;
    TRect ok_;
};

class RejectedTextDismissalTest : public RejectedTextTest, public ::testing::WithParamInterface<RejectedText> {};

TEST_P(RejectedTextDismissalTest, ShowsAnErrorBoxAndLeavesLevelScrollBarAndPictureAsTheyWere) {
    const RejectedText& text = GetParam();
    ASSERT_NO_FATAL_FAILURE(TypeAfterThree(text.key));
    if (text.dismissal == Dismissal::EnterKey) {
        ASSERT_NO_FATAL_FAILURE(PressReturn());
    } else {
        ASSERT_NO_FATAL_FAILURE(PressOk());
    }
    ExpectLevelThreeKept();
}

INSTANTIATE_TEST_SUITE_P(Texts, RejectedTextDismissalTest,
                         ::testing::Values(RejectedText{"Letter", XK_a, Dismissal::EnterKey},
                                           // A click on OK; under Wine, Return with the box focused (see PressOk).
                                           RejectedText{"Emptied", XK_BackSpace, Dismissal::ClickOnOk},
                                           RejectedText{"TrailingSpace", XK_space, Dismissal::EnterKey}),
                         [](const auto& row) { return std::string(row.param.name); });

// Dismissed with the mouse: a click on the blocked window moves the keyboard
// focus there until the program hands it back to the box, and a key typed
// meanwhile would be lost.
TEST_F(RejectedTextTest, TheBoxIsModalSoTheMainWindowIgnoresClicksMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(TypeAfterThree(XK_a));
    ClickClient(RightArrowX, ControlRowY);
    PressOk();
    ExpectLevelThreeKept();
}

}  // namespace
