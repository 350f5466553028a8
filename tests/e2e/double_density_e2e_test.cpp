#include "tests/e2e/running_program.h"
#include "tests/e2e/screenshot.h"

#include <X11/keysym.h>

namespace {

// Twice the screen pixels to each pixel of the layout; the text height goes
// from 13 to 26 and with it every control, the picture to 1024 × 1024.
class DoubleDensityTest : public RunningProgramTest {
protected:
    DoubleDensityTest() {
        programEnvironment_ = {"QT_SCALE_FACTOR=2"};
        pictureSize_ = 2 * PictureSize;
    }

    // How far a white run goes from the top left of the client area, along
    // its first row or down its first column: at level 1 the picture is
    // white there up to where the client area ends.
    int WhiteRun(int dx, int dy) {
        const std::unique_ptr<TBitmap> window = CaptureWindow();
        if (!window) return 0;
        int run = 0;
        for (int x = 0, y = menuBarHeight_; x < window->Width() && y < window->Height(); x += dx, y += dy, ++run)
            if (window->PixelAt(x, y) != TBitmap::White) break;
        return run;
    }
};

// The window keeps its size in screen pixels, so the client area shows the
// top left of the picture between scroll bars, the curve laid out for the
// width the vertical one leaves; one bitmap pixel to each screen pixel.
TEST_F(DoubleDensityTest, ShowsTheTopLeftOfA1024PicturePixelForPixel) {
    const std::optional<WindowGeometry> window = x_->Geometry(main_);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->width, InitialClientWidth);
    const int clientWidth = WhiteRun(1, 0);
    const int clientHeight = WhiteRun(0, 1);
    RecordProperty("client_area", std::to_string(clientWidth) + "x" + std::to_string(clientHeight));
    EXPECT_LT(clientWidth, InitialClientWidth);
    EXPECT_LT(clientHeight, window->height - menuBarHeight_);
    EXPECT_EQ(AwaitPicture(1, clientWidth, clientHeight), "");

    x_->TapKey(XK_4);
    EXPECT_EQ(AwaitPicture(4, clientWidth, clientHeight), "");
    const std::unique_ptr<TBitmap> shown = CaptureWindow();
    ASSERT_TRUE(shown);
    RecordProperty("screenshot", SaveScreenshot(*shown, "scale2-level4"));
}

}  // namespace
