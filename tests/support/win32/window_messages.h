#pragma once

#include <windows.h>

// What the keyboard and the mouse make of a user's input on Windows: the
// messages, sent to the real windows.

// Dispatches what is waiting in the thread's queue, paints included.
void HandleWaitingMessages();
// A key pressed and released on a window, through the message loop's translation and dialog
// navigation, with the modifier keys held that are given (VK_SHIFT, VK_CONTROL).
void PressKey(HWND window, UINT key, UINT modifier = 0);
// What the scroll bar tells its form when the user works its arrows, the groove
// beside the thumb or the thumb: SB_LINERIGHT, SB_PAGELEFT, SB_THUMBTRACK with a position, ...
void ScrollBarRequest(WORD request, int position = 0);
// A click of the left mouse button at a point of a window's client area, the
// release waiting in the queue as the press is handled, for a control that
// follows the mouse until it is released.
void Click(HWND window, POINT at);
