#pragma once

#include <windows.h>

// The answer to WM_GETOBJECT for a form's menu bar. Windows has an object of
// its own for every window's menu bar, with the menus and their commands in
// it, and that is the answer (0); a system without one (Wine) is given ours,
// which names each entry and each command of the window's menu. 0 too when
// another object is asked for.
LRESULT AnswerMenuObject(HWND window, WPARAM wParam, LPARAM lParam);
