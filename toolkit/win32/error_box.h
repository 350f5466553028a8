#pragma once

#include "toolkit/system/string.h"

#include <windows.h>

// The message box with the stop icon and one OK button, modal for its owner;
// returns once dismissed.
void ShowErrorBox(HWND owner, const String& caption, const String& message);
