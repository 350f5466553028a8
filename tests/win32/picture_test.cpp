#include "tests/support/curve_oracle.h"
#include "tests/support/main_form_fixture.h"
#include "toolkit/win32/native.h"

#include <algorithm>

namespace {

// What the image's window shows on the screen now, read back from its device context.
std::unique_ptr<TBitmap> OnScreen(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    auto shown = std::make_unique<TBitmap>(client.right, client.bottom);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP copy = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    GdiFlush();
    // The screen leaves the top byte clear; the bitmap's pixels have it set.
    const auto* pixels = static_cast<const TBitmap::Pixel*>(bits);
    std::transform(pixels, pixels + client.right * client.bottom, shown->ScanLine(0),
                   [](TBitmap::Pixel pixel) { return pixel | 0xff000000u; });
    SelectObject(memory, previous);
    DeleteObject(copy);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return shown;
}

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
