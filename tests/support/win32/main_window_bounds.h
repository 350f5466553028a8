#pragma once

#include "tests/support/main_form_layout.h"

#include <gtest/gtest.h>
#include <windows.h>

// The main form's window where the layout puts it, at the layout's density:
// the client area the layout asks for, in the standard frame and with the menu bar.
inline void ExpectMainWindowAtLayoutBounds(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    EXPECT_EQ(bounds.left, MainFormLeft);
    EXPECT_EQ(bounds.top, MainFormTop);
    EXPECT_EQ(bounds.right - bounds.left, 534);
    EXPECT_EQ(bounds.bottom - bounds.top, 599);
}
