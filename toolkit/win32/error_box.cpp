#include "toolkit/win32/error_box.h"

#include "toolkit/application/error_box.h"
#include "toolkit/win32/string.h"

void ShowErrorBox(HWND owner, const String& caption, const String& message) {
    MessageBoxW(owner, ToWide(ErrorBoxText(message)).c_str(), ToWide(caption).c_str(), MB_ICONERROR | MB_OK);
}
