#include "toolkit/controls/label.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"

// The label is Windows' STATIC control, which draws its text aligned: a
// static text window, as assistive technology expects to find before the
// control it names. The system's class lets such a window paint
// with its parent's clipping (CS_PARENTDC), over the windows beside it and
// outside its own region; ours keeps to its own, in this process alone.
NativePtr<TControl::Native> TLabel::CreateHandle(TForm& owner, TLabel& label) {
    const HWND window = CreateControlWindow(owner, L"STATIC", SS_LEFT | SS_NOPREFIX);
    SetClassLongPtrW(window, GCL_STYLE, static_cast<LONG_PTR>(GetClassLongPtrW(window, GCL_STYLE) & ~ULONG_PTR{CS_PARENTDC}));
    auto native = MakeNative<Native>(label, window);
    native->showsText = true;
    native->graphic = true;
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
