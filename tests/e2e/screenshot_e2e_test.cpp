#include "tests/e2e/running_program.h"
#include "tests/e2e/screenshot.h"

#include <X11/keysym.h>

namespace {

using ScreenshotTest = RunningProgramTest;

// The picture for the README: the whole window at level 4.
TEST_F(ScreenshotTest, WholeWindowAtLevelFour) {
    x_->TapKey(XK_4);
    ASSERT_EQ(AwaitPicture(4), "");
    const std::unique_ptr<TBitmap> shown = CaptureWindow();
    ASSERT_TRUE(shown);
    RecordProperty("screenshot", SaveScreenshot(*shown, "level4"));
}

}  // namespace
