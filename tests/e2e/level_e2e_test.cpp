#include "tests/e2e/running_program.h"

#include <X11/keysym.h>

#include <vector>

namespace {

// Beside the thumb while it stands between 2 and 8.
constexpr int TroughNearLeftEndX = 165;
constexpr int TroughNearRightEndX = 480;

using StartUpTest = RunningProgramTest;

TEST_F(StartUpTest, ShowsTheLevelOneCurveIn512By512InAClientAreaOf526By552) {
    const std::optional<WindowGeometry> window = x_->Geometry(main_);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->width, InitialClientWidth);
    // The layout gives the outer size: on Windows the client height is what
    // the system's own frame, caption and menu bar leave of it.
    if (!UnderWine()) {
        EXPECT_EQ(window->height - menuBarHeight_, InitialClientHeight);
    }
    ASSERT_EQ(AwaitPicture(1), "");

    // Beside the picture and under it, where the label stands, is the form's
    // own colour, which is not the picture's white: the picture ends there.
    const std::unique_ptr<TBitmap> shown = CapturePicture(PictureSize + 1, PictureSize + 1);
    ASSERT_TRUE(shown);
    const TBitmap::Pixel form = shown->PixelAt(PictureSize, 0);
    EXPECT_NE(form, TBitmap::White);
    constexpr int LabelWidth = 72;
    int besides = 0, beneath = 0;
    for (int i = 0; i < PictureSize; ++i) besides += shown->PixelAt(PictureSize, i) == form;
    for (int i = 0; i < LabelWidth; ++i) beneath += shown->PixelAt(i, PictureSize) == form;
    EXPECT_EQ(besides, PictureSize) << "of the column right of the picture";
    EXPECT_EQ(beneath, LabelWidth) << "of the row under the picture, across the label";
}

class TypedDigitTest : public RunningProgramTest, public ::testing::WithParamInterface<int> {};

// The start-up text is selected, so one keystroke replaces it; the scroll bar
// follows, which its next step shows.
TEST_P(TypedDigitTest, DrawsThatLevelAndMovesTheScrollBarThere) {
    const int digit = GetParam();
    x_->TapKey(XK_0 + static_cast<XKeySym>(digit));
    EXPECT_EQ(AwaitPicture(digit), "");

    x_->TapKey(XK_Tab);
    x_->TapKey(XK_Left);
    EXPECT_EQ(AwaitPicture(digit - 1), "");
}

INSTANTIATE_TEST_SUITE_P(Digits, TypedDigitTest, ::testing::Values(4, 9),
                         [](const auto& row) { return "Digit" + std::to_string(row.param); });

using TypedNumberTest = RunningProgramTest;

// Home puts the caret before the 5, so the 2 makes the text 25.
TEST_F(TypedNumberTest, AboveNineDrawsLevelNineWithTheScrollBarAtItsEnd) {
    x_->TapKey(XK_5);
    ASSERT_EQ(AwaitPicture(5), "");
    x_->TapKey(XK_Home);
    x_->TapKey(XK_2);
    EXPECT_EQ(AwaitPicture(9), "");

    x_->TapKey(XK_Tab);
    x_->TapKey(XK_Left);
    EXPECT_EQ(AwaitPicture(8), "");
}

struct Click {
    int x;
    int level;  // drawn after the click
};

using ScrollBarTest = RunningProgramTest;

TEST_F(ScrollBarTest, ArrowButtonsAndClicksBesideTheThumbStepByOne) {
    const std::vector<Click> clicks = {{RightArrowX, 2},         {RightArrowX, 3},        {LeftArrowX, 2},
                                       {TroughNearRightEndX, 3}, {TroughNearLeftEndX, 2}, {LeftArrowX, 1}};
    for (const Click& click : clicks) {
        ClickClient(click.x, ControlRowY);
        ASSERT_EQ(AwaitPicture(click.level), "") << "after a click at x " << click.x;
    }
}

struct Key {
    XKeySym key;
    int level;  // drawn after the key
};

TEST_F(ScrollBarTest, KeysStepAndJumpOnceTabHasGivenItTheFocus) {
    x_->TapKey(XK_Tab);
    const std::vector<Key> keys = {{XK_Right, 2}, {XK_Down, 3}, {XK_Left, 2}, {XK_Up, 1},
                                   {XK_End, 9},   {XK_Up, 8},   {XK_Home, 1}};
    for (const Key& key : keys) {
        x_->TapKey(key.key);
        ASSERT_EQ(AwaitPicture(key.level), "") << "after keysym " << std::hex << key.key;
    }
}

}  // namespace
