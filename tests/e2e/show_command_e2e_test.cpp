#include "tests/e2e/eventually.h"
#include "tests/e2e/picture_part.h"
#include "tests/e2e/running_program.h"
#include "tests/support/curve_oracle.h"

namespace {

// The program started by Wine's start command, which hands it a show command
// as Explorer and shortcuts do. The test stands in for the window manager
// that would carry out what the window asks for.
class ShowCommandTest : public RunningProgramTest {
protected:
    void SetUp() override {}

    void Start(const char* option) {
        ASSERT_NO_FATAL_FAILURE(StartProgram({option}));
        ASSERT_NO_FATAL_FAILURE(AwaitMainWindow());
    }
};

// The picture is laid out for the width the maximised window gives it.
TEST_F(ShowCommandTest, ShowMaximisedDrawsForTheMaximisedClientWidth) {
    ASSERT_NO_FATAL_FAILURE(Start("/max"));
    ASSERT_TRUE(Eventually([this] { return x_->AsksToBeMaximised(main_); })) << "the window did not ask to be maximised";
    x_->Maximise(main_);
    std::optional<WindowGeometry> window;
    ASSERT_TRUE(Eventually([&] { return (window = x_->Geometry(main_)) && window->width > InitialClientWidth; }));
    // Tall enough for the whole control row: no vertical scroll bar takes
    // from the client width.
    ASSERT_NO_FATAL_FAILURE(MeasureMenuBar(window->width));
    EXPECT_EQ(AwaitPicture(1, window->width), "");
}

// Show command 7 minimises the window without activating it: nothing is
// painted until it is restored, then the curve for the restored width.
TEST_F(ShowCommandTest, ShowMinimisedDrawsNothingUntilRestored) {
    ASSERT_NO_FATAL_FAILURE(Start("/min"));
    ASSERT_TRUE(x_->AsksToStartIconic(main_)) << "the window did not start as an icon";
    // Wine takes the first WM_STATE as the window manager's answer to the
    // window's initial state, and a later NormalState as the user's restore.
    x_->MarkIconic(main_);
    const std::unique_ptr<TBitmap> iconic = CaptureWindow();
    ASSERT_TRUE(iconic);
    for (int row = 0; row < iconic->Height(); ++row)
        for (int column = 0; column < iconic->Width(); ++column)
            ASSERT_NE(iconic->PixelAt(column, row), TBitmap::White) << "painted at " << column << ", " << row;

    // Wine reads WM_STATE as it handles each change; should it have read
    // NormalState for both, the pair is sent again.
    const std::unique_ptr<TBitmap> picture = TopLeft(*ExpectedPicture(1, InitialClientWidth), PictureSize, PictureSize);
    const auto shown = [&] {
        const std::unique_ptr<TBitmap> window = CaptureWindow();
        return window && Find(*window, *picture).has_value();
    };
    x_->Restore(main_);
    for (int attempt = 0; attempt < 3 && !Eventually(shown, std::chrono::seconds(2)); ++attempt) {
        x_->MarkIconic(main_);
        x_->Restore(main_);
    }
    ASSERT_NO_FATAL_FAILURE(MeasureMenuBar());
    EXPECT_EQ(AwaitPicture(1), "");
}

}  // namespace
