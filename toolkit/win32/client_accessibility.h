#pragma once

#include <windows.h>
// The ROLE_SYSTEM_ roles a control gives itself.
#include <oleacc.h>

// The answer to WM_GETOBJECT for a control's window whose native gives it
// a role, a name or a value of its own (TControl::Native's accessible...):
// the system's object for the window's client area, saying those instead.
// 0, for the system's own answer, when another object is asked for.
LRESULT AnswerClientObject(HWND window, WPARAM wParam, LPARAM lParam);
