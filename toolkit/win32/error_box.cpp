/*
 * Shows a modal error message over the thread's active window, or over the given form when none is
 * active.
 */
#include "toolkit/application/error_box.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"

void ShowErrorBox(const TForm* owner, const String& caption, const String& text) {
    HWND parent = GetActiveWindow();
    if (!parent && owner) parent = Window(*owner);
    MessageBoxW(parent, ToWide(text).c_str(), ToWide(caption).c_str(), MB_ICONERROR | MB_OK);
}
