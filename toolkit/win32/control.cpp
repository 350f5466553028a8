#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"

#include <commctrl.h>

// Every control is a child window of its form, in the form's font, where
// its bounds put it on the scrolled client area; it passes the wheel on to
// the form, and a graphic one, a label, keeps beneath the others.

namespace {

// The wheel is the form's to share out, whatever window it comes to: the
// one under the pointer, or the one with the focus. Windows' own controls
// would keep some of it (Wine's edit box does) or pass on only the upright
// wheel (Wine's DefWindowProc).
LRESULT CALLBACK WheelToForm(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL)
        return SendMessageW(GetParent(window), message, wParam, lParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

bool IsGraphic(HWND window) {
    const TControl::Native* native = ControlOf(window);
    return native && native->graphic;
}

}  // namespace

TControl::Native* ControlOf(HWND window) {
    return reinterpret_cast<TControl::Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND CreateControlWindow(const TForm& owner, const wchar_t* windowClass, DWORD style, DWORD extendedStyle) {
    const HWND window = CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                        Window(owner), nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(owner.Handle().font), FALSE);
    SetWindowSubclass(window, WheelToForm, 0, 0);
    return window;
}

bool NotifyControl(UINT message, WPARAM wParam, HWND child) {
    TControl::Native* control = child ? ControlOf(child) : nullptr;
    if (!control) return false;
    if (control->Notify) control->Notify(message, wParam);
    return true;
}

// Bounds are in the scrolled area: the window goes where that area's point shows now.
void TControl::ShowBounds() {
    const POINT origin = owner_.Handle().origin;
    MoveWindow(native_->window, bounds_.Left - origin.x, bounds_.Top - origin.y, Width(), Height(), TRUE);
    KeepGraphicControlsBeneath(Window(owner_));
}

// A graphic control's window must still be a window, just above the control
// it names for assistive technology; its region leaves out the windows it
// overlaps, which paint as if it were beneath them.
void KeepGraphicControlsBeneath(HWND form) {
    for (HWND graphic = GetWindow(form, GW_CHILD); graphic; graphic = GetWindow(graphic, GW_HWNDNEXT)) {
        if (!IsGraphic(graphic)) continue;
        RECT own;
        GetWindowRect(graphic, &own);
        const HRGN uncovered = CreateRectRgn(0, 0, own.right - own.left, own.bottom - own.top);
        for (HWND other = GetWindow(form, GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
            // Visible in itself, though the form may not be shown yet.
            if (IsGraphic(other) || !(GetWindowLongPtrW(other, GWL_STYLE) & WS_VISIBLE)) continue;
            RECT theirs;
            GetWindowRect(other, &theirs);
            const HRGN covered = CreateRectRgn(theirs.left - own.left, theirs.top - own.top, theirs.right - own.left,
                                               theirs.bottom - own.top);
            CombineRgn(uncovered, uncovered, covered, RGN_DIFF);
            DeleteObject(covered);
        }
        // The window owns the region from here on.
        SetWindowRgn(graphic, uncovered, TRUE);
    }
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
