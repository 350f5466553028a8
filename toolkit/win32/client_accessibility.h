#pragma once

#include <windows.h>
// The ROLE_SYSTEM_ roles a control gives itself.
#include <oleacc.h>

// The answer to WM_GETOBJECT for a control's window that answers for itself
// (TControl::Native::answersForItself): the system's object for the
// window's client area, saying the control's role, name and value instead.
// 0, for the system's own answer, for any other window or object.
LRESULT AnswerClientObject(HWND window, WPARAM wParam, LPARAM lParam);
