#include "toolkit/application/error_box.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"

// The error box is Windows' own message box, modal over the window that
// owns it, its keys (Return, Escape, Space) and its focus its own.

void ShowErrorBox(const TForm* owner, const String& caption, const String& text) {
    HWND parent = GetActiveWindow();
    if (!parent && owner) parent = Window(*owner);
    MessageBoxW(parent, ToWide(text).c_str(), ToWide(caption).c_str(), MB_ICONERROR | MB_OK);
}
