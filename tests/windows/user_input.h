#pragma once

#include "toolkit/system/string.h"

#include <windows.h>

// What a user's input makes of the main form's controls: the messages the
// keyboard and the mouse produce, sent to the real windows.

// Dispatches what is waiting in the thread's queue, paints included.
void HandleWaitingMessages();
// Selects the edit box's whole text and types over it, one WM_CHAR per character.
void TypeOverSelection(const String& keys);
// Replaces the edit box's whole text at once, as pasting does.
void PasteOverSelection(const String& text);
// Empties the edit box: selects all and presses Backspace.
void DeleteText();
// A key pressed and released on a window, through the message loop's translation and dialog
// navigation, with the modifier keys held that are given (VK_SHIFT, VK_CONTROL).
void PressKey(HWND window, UINT key, UINT modifier = 0);
// Gives the scroll bar the focus, as Tab would, and presses the key on it.
void PressKeyOnScrollBar(UINT key);
// What the scroll bar tells its form when the user works its arrows, the groove
// beside the thumb or the thumb: SB_LINERIGHT, SB_PAGELEFT, SB_THUMBTRACK with a position, ...
void ScrollBarRequest(WORD request, int position = 0);
