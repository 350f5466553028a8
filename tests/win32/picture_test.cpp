#include "tests/support/curve_oracle.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/win32/on_screen.h"
#include "toolkit/win32/native.h"

namespace {

using PictureOnScreenTest = MainFormTest;

// Drawing only marks the picture for repainting; the window's next WM_PAINT
// shows it, one bitmap pixel to each screen pixel.
TEST_F(PictureOnScreenTest, PaintShowsTheBitmapPixelForPixelAfterTheHandlerReturns) {
    const HWND image = Window(*Form1->Image1);
    Form1->ScrollBar1->SetPosition(4);
    UpdateWindow(image);
    ASSERT_EQ(PictureDifference(*OnScreen(image), *ExpectedPicture(4, 526)), "");

    Form1->ScrollBar1->SetPosition(5);
    EXPECT_TRUE(GetUpdateRect(image, nullptr, FALSE));
    EXPECT_EQ(PictureDifference(*OnScreen(image), *ExpectedPicture(4, 526)), "") << "shown before its paint";
    UpdateWindow(image);
    EXPECT_FALSE(GetUpdateRect(image, nullptr, FALSE));
    EXPECT_EQ(PictureDifference(*OnScreen(image), *ExpectedPicture(5, 526)), "");
}

}  // namespace
