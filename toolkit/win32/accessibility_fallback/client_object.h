#pragma once

#include <windows.h>

// The answer to WM_GETOBJECT for a control's window that answers for itself
// (TControl::Native::answersForItself), where the system could not be told
// what the control says of itself (accessibility.h), as under Wine: the
// system's object for the window's client area, saying the control's role,
// name and value instead. 0, for the system's own answer, for any other
// window or object; on Windows always.
LRESULT AnswerClientObject(HWND window, WPARAM wParam, LPARAM lParam);
