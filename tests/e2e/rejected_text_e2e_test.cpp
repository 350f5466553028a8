#include "tests/e2e/eventually.h"
#include "tests/e2e/running_program_test.h"

#include <X11/keysym.h>

#include <vector>

namespace {

// The error box's title: the executable's name.
constexpr const char* ErrorBoxTitle = "hilbert";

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

class RejectedTextTest : public RunningProgramTest, public ::testing::WithParamInterface<RejectedText> {};

TEST_P(RejectedTextTest, ShowsAnErrorBoxAndLeavesLevelScrollBarAndPictureAsTheyWere) {
    const RejectedText& text = GetParam();
    x_->TapKey(XK_3);
    ASSERT_EQ(AwaitPicture(3), "");

    x_->TapKey(text.key);
    const std::optional<XWindow> box = AwaitWindow(ErrorBoxTitle);
    ASSERT_TRUE(box) << "no window titled " << ErrorBoxTitle;
    ASSERT_TRUE(Eventually([&] { return x_->FocusWindow() == box; })) << "the error box has no keyboard focus";
    std::vector<TRect> buttons;
    ASSERT_TRUE(Eventually([&] {
        const std::optional<WindowGeometry> geometry = x_->Geometry(*box);
        const std::unique_ptr<TBitmap> picture =
            geometry ? x_->Capture(*box, 0, 0, geometry->width, geometry->height) : nullptr;
        if (picture) buttons = ButtonRow(*picture);
        return buttons.size() == 1;
    })) << buttons.size() << " buttons in the error box";

    // The box is modal: the main window ignores this click.
    ClickClient(RightArrowX, ControlRowY);
    if (text.dismissal == Dismissal::EnterKey) {
        x_->TapKey(XK_Return);
    } else {
        const TRect& ok = buttons.front();
        x_->Click(*box, (ok.Left + ok.Right) / 2, (ok.Top + ok.Bottom) / 2);
    }
    ASSERT_TRUE(AwaitGone(*box)) << "the error box stayed";
    EXPECT_EQ(AwaitPicture(3), "");

    // One step from where the scroll bar stands.
    x_->TapKey(XK_Tab);
    x_->TapKey(XK_Right);
    EXPECT_EQ(AwaitPicture(4), "") << "the scroll bar had left 3";
}

INSTANTIATE_TEST_SUITE_P(Texts, RejectedTextTest,
                         ::testing::Values(RejectedText{"Letter", XK_a, Dismissal::EnterKey},
                                           RejectedText{"Emptied", XK_BackSpace, Dismissal::ClickOnOk},
                                           RejectedText{"TrailingSpace", XK_space, Dismissal::ClickOnOk}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
