#include "toolkit/controls/edit.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"

#include <commctrl.h>

// The edit box is Windows' EDIT control, which brings the typing, the
// selection, the caret, the clipboard's keys and its context menu; it tells
// of every change of its text, and only Ctrl+A is added here.

namespace {

// The character that Ctrl+A types.
constexpr WPARAM SelectAllCharacter = 1;

// Ctrl+A selects the whole text, as users expect of an edit box; the plain
// EDIT control of some versions ignores it.
LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_CHAR && wParam == SelectAllCharacter) {
        SendMessageW(window, EM_SETSEL, 0, -1);
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// The edit control tells of every change, typed or set, with EN_CHANGE, sent
// from inside the call that made it.
NativePtr<TControl::Native> TEdit::CreateHandle(TForm& owner, TEdit& edit) {
    auto native = MakeNative<Native>(edit, CreateControlWindow(owner, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE));
    native->showsText = true;
    SetWindowSubclass(native->window, EditProcedure, 0, 0);
    native->Notify = [&edit](UINT message, WPARAM wParam) {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) edit.TextChanged(edit.Text());
    };
    return native;
}

String TEdit::Text() const { return WindowText(Window(*this)); }
void TEdit::ShowText(const String& text) { SetWindowTextW(Window(*this), ToWide(text).c_str()); }
void TEdit::SelectAll() { SendMessageW(Window(*this), EM_SETSEL, 0, -1); }
