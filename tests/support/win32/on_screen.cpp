/*
 * Copies a window's client area into a 32-bit memory bitmap, then into a TBitmap with every pixel
 * made opaque.
 */
#include "tests/support/win32/on_screen.h"

#include <algorithm>

std::unique_ptr<TBitmap> OnScreen(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    auto shown = std::make_unique<TBitmap>(client.right, client.bottom);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = client.right;
    // A negative height stores the rows top down, so the first pixel is the top left one.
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
    // GDI may batch the copy; it must be finished before the bits are read directly.
    GdiFlush();
    // The screen leaves the top byte clear; the bitmap's pixels have it set.
    const auto* pixels = static_cast<const TBitmap::Pixel*>(bits);
    // Rows of 32-bit pixels need no padding, so one run covers them all.
    std::transform(pixels, pixels + client.right * client.bottom, shown->ScanLine(0),
                   [](TBitmap::Pixel pixel) { return pixel | 0xff000000u; });
    // A bitmap cannot be deleted while a context has it selected.
    SelectObject(memory, previous);
    DeleteObject(copy);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return shown;
}
