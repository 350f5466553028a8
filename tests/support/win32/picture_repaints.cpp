/*
 * Puts a counting procedure in front of the picture's own for the length of the action. Both share
 * the saved procedure and the count as globals, so calls must not nest.
 */
#include "tests/support/picture_repaints.h"

#include "tests/support/win32/window_messages.h"
#include "toolkit/win32/native.h"
#include "window/main_form.h"

namespace {

WNDPROC pictureProcedure = nullptr;
int picturePaints = 0;

LRESULT CALLBACK CountingPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) ++picturePaints;
    return CallWindowProcW(pictureProcedure, window, message, wParam, lParam);
}

}  // namespace

// The picture's window procedure counts its WM_PAINTs while the action and
// the messages it left run.
int PictureRepaintsAfter(const std::function<void()>& action) {
    const HWND picture = Window(*Form1->Image1);
    // Paints already due happen now, before counting starts.
    UpdateWindow(picture);
    picturePaints = 0;
    pictureProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(picture, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingPaints)));
    action();
    // Invalidated areas merge until WM_PAINT is fetched, so several requests may count as one
    // paint.
    HandleWaitingMessages();
    SetWindowLongPtrW(picture, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pictureProcedure));
    return picturePaints;
}
