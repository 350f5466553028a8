#include "toolkit/controls/label.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"

NativePtr<TControl::Native> TLabel::CreateHandle(TForm& owner, TLabel& label) {
    auto native = MakeNative<Native>(label, CreateControlWindow(owner, L"STATIC", SS_LEFT | SS_NOPREFIX));
    native->showsText = true;
    return native;
}

String TLabel::Caption() const { return WindowText(Window(*this)); }
void TLabel::SetCaption(const String& caption) { SetWindowTextW(Window(*this), ToWide(caption).c_str()); }

void TLabel::SetAlignment(TAlignment alignment) {
    const HWND window = Window(*this);
    const LONG_PTR others = GetWindowLongPtrW(window, GWL_STYLE) & ~LONG_PTR{SS_TYPEMASK};
    const LONG_PTR align = alignment == taCenter ? SS_CENTER : alignment == taRightJustify ? SS_RIGHT : SS_LEFT;
    SetWindowLongPtrW(window, GWL_STYLE, others | align);
    InvalidateRect(window, nullptr, TRUE);
}

// Assistive technology names a control such as an edit box by the static
// text just before it among the form's windows: the label goes there.
void TLabel::SetFocusControl(TControl* control) {
    if (!control) return;
    const HWND before = GetWindow(Window(*control), GW_HWNDPREV);
    if (before == Window(*this)) return;
    SetWindowPos(Window(*this), before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
