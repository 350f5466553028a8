#pragma once

#include "toolkit/controls/navigation_key.h"
#include "toolkit/system/string.h"

// What a user does to the main form's level controls, as the platform's own
// input: real key and mouse events on Qt, the messages the keyboard makes
// on Win32, what the page reports of them on the web.

// The scroll bar's keys.
using ScrollBarKey = TNavigationKey;

// Replaces the edit box's whole text with one keystroke per character.
void TypeOverSelection(const String& keys);
// Replaces the edit box's whole text at once, by pasting it.
void PasteOverSelection(const String& text);
// Empties the edit box: selects all and presses Backspace.
void DeleteText();
// Gives the scroll bar the focus, as Tab would, and presses the key.
void PressKeyOnScrollBar(ScrollBarKey key);
