#include "toolkit/controls/edit.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"

#include <commctrl.h>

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

std::unique_ptr<TControl::Native> EditWindow(const TForm& owner) {
    auto native = std::make_unique<TControl::Native>(
        CreateControlWindow(owner, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE));
    native->showsText = true;
    SetWindowSubclass(native->window, EditProcedure, 0, 0);
    return native;
}

}  // namespace

// The edit control tells of every change, typed or set, with EN_CHANGE, sent
// from inside the call that made it.
TEdit::TEdit(TForm& owner) : TControl(owner, EditWindow(owner)) {
    Handle().Notify = [this](UINT message, WPARAM wParam) {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) TextChanged(Text());
    };
}

String TEdit::Text() const { return WindowText(Window(*this)); }
// Setting the text moves the caret to its start, so the text it holds already
// is left alone: the digit just typed keeps the caret after it.
void TEdit::SetText(const String& text) {
    if (text != Text()) SetWindowTextW(Window(*this), ToWide(text).c_str());
}
