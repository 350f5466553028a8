#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"

HWND CreateControlWindow(const TForm& owner, const wchar_t* windowClass, DWORD style, DWORD extendedStyle) {
    const HWND window = CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                        Window(owner), nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(owner.Handle().font), FALSE);
    return window;
}

// Bounds are in the scrolled area: the window goes where that area's point shows now.
void TControl::ShowBounds() {
    const POINT origin = owner_.Handle().origin;
    MoveWindow(native_->window, bounds_.Left - origin.x, bounds_.Top - origin.y, Width(), Height(), TRUE);
}

// Assistive technology names a control by its window text, unless that is
// what it shows, as in an edit box: that one it names by the label before it.
// A control that answers for itself (AnswerClientObject) says the name too,
// whatever the system's object for its class would make of the text.
void TControl::SetAccessibleName(const String& name) {
    if (native_->showsText) return;
    SetWindowTextW(native_->window, ToWide(name).c_str());
    native_->AccessibleName = [name] { return name; };
    ShowAccessibility(*native_);
}
