#include "tests/e2e/eventually.h"
#include "tests/e2e/running_program.h"

#include <X11/keysym.h>

#include <cmath>
#include <filesystem>

namespace {

// The window's outer width at the layout's density, and what its frame takes of it.
constexpr int LayoutOuterWidth = 534;
constexpr int FrameWidth = LayoutOuterWidth - 526;

// Wine reports one density while a program runs, so a move to a screen of
// another cannot be made: what Windows sends then, WM_DPICHANGED with bounds
// of the same size on the new screen, is sent to the program instead, by
// density_message.exe from the Windows build's tree.
class DensityMessageTest : public RunningProgramTest {
protected:
    void SendDensity(int from, int to) {
        const std::filesystem::path sender =
            std::filesystem::path(ProgramPath()).parent_path() / "tests" / "win32" / "density_message.exe";
        ASSERT_EQ(RunBesideUnderWine(sender.string(), {std::to_string(from), std::to_string(to)}), 0);
    }

    // How far the picture goes down the client area's first column, which
    // is white at these levels: the label beneath it is not.
    int ShownPictureHeight() {
        const std::unique_ptr<TBitmap> window = CaptureWindow();
        if (!window) return 0;
        int height = 0;
        while (menuBarHeight_ + height < window->Height() && window->PixelAt(0, menuBarHeight_ + height) == TBitmap::White)
            ++height;
        return height;
    }

    // Once the picture has grown past the layout's: the curve of the level,
    // laid out for the client width of the window grown to the density.
    void ExpectLaidOutFor(int density, int level) {
        int shown = 0;
        ASSERT_TRUE(Eventually([&] { return (shown = ShownPictureHeight()) > PictureSize; }))
            << "the picture is still " << shown << " pixels high";
        pictureSize_ = shown;
        const int clientWidth = static_cast<int>(std::lround(LayoutOuterWidth * density / 96.0)) - FrameWidth;
        EXPECT_EQ(AwaitPicture(level, clientWidth, pictureSize_), "");
    }
};

// Laid out for 144 dpi, the form keeps the level and the focus, and lays
// itself out at the layout's density again on the way back.
TEST_F(DensityMessageTest, LaysTheFormOutForTheNewDensityAndBack) {
    x_->TapKey(XK_4);
    ASSERT_EQ(AwaitPicture(4), "");
    ASSERT_NO_FATAL_FAILURE(SendDensity(96, 144));
    ASSERT_NO_FATAL_FAILURE(ExpectLaidOutFor(144, 4));
    // The edit box has the focus still, its caret after the 4.
    x_->TapKey(XK_Home, XK_Shift_L);
    x_->TapKey(XK_5);
    EXPECT_EQ(AwaitPicture(5, static_cast<int>(std::lround(LayoutOuterWidth * 1.5)) - FrameWidth, pictureSize_), "");

    ASSERT_NO_FATAL_FAILURE(SendDensity(144, 96));
    pictureSize_ = PictureSize;
    EXPECT_EQ(AwaitPicture(5), "");
    EXPECT_EQ(ShownPictureHeight(), PictureSize);
}

// The error box stays as it was, and still closes with OK (Return, its
// default button); the form behind it has been laid out meanwhile.
TEST_F(DensityMessageTest, WhileTheErrorBoxIsOpenTheBoxStaysAndClosesWithOk) {
    x_->TapKey(XK_3);
    ASSERT_EQ(AwaitPicture(3), "");
    x_->TapKey(XK_x);
    const std::optional<XWindow> box = AwaitWindow("hilbert");
    ASSERT_TRUE(box) << "no error box";
    ASSERT_NO_FATAL_FAILURE(SendDensity(96, 144));
    EXPECT_TRUE(x_->OnView(*box));
    x_->GiveFocus(*box);
    ASSERT_TRUE(Eventually([&] { return x_->FocusWindow() == *box; })) << "the error box has no keyboard focus";
    x_->TapKey(XK_Return);
    EXPECT_TRUE(AwaitGone(*box));
    ASSERT_NO_FATAL_FAILURE(ExpectLaidOutFor(144, 3));
}

}  // namespace
