#include "toolkit/controls/scroll_bar.h"

#include "toolkit/conversions/int_text.h"
#include "toolkit/win32/accessibility_fallback/client_object.h"
#include "toolkit/win32/native.h"

#include <commctrl.h>

// The scroll bar is Windows' SCROLLBAR control, which brings its keys, the
// mouse on its arrows, groove and thumb, their repeat and the thumb's
// drawing; it tells of every request and moves only when told to.

namespace {

SCROLLINFO ScrollInfo(UINT mask) {
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = mask;
    return info;
}

// The requests by their SB_ numbers, SB_LINELEFT to SB_ENDSCROLL.
constexpr TScrollCode Requests[] = {scLineUp, scLineDown, scPageUp, scPageDown, scPosition,
                                    scTrack,  scTop,      scBottom, scEndScroll};

// Where the system cannot be told what the scroll bar says of itself, the
// scroll bar answers for itself.
LRESULT CALLBACK ScrollBarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_GETOBJECT) {
        if (const LRESULT answer = AnswerClientObject(window, wParam, lParam)) return answer;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// The scroll bar control tells of every move the user asks for, by mouse or
// by keyboard, with WM_HSCROLL; it moves only when told to. While the thumb
// is dragged, every position it passes comes as it is reached. Windows' own
// object for it gives its value as a percentage of the range, and Wine's
// knows no scroll bar at all: it says it is a scroll bar whose value is the
// position itself, given anew at each ShowPosition.
// Under Wine 8, when the bar loses the focus after a click on an arrow, the
// thumb's old place stays inverted, a dark block, until the bar is repainted:
// Wine's drawing of the focus, which a plain Win32 scroll bar shows as well.
NativePtr<TControl::Native> TScrollBar::CreateHandle(TForm& owner, TScrollBar& bar) {
    auto native = MakeNative<Native>(bar, CreateControlWindow(owner, L"SCROLLBAR", WS_TABSTOP | SBS_HORZ));
    native->accessibleRole = ROLE_SYSTEM_SCROLLBAR;
    native->AccessibleValue = [&bar] { return IntToStr(bar.Position()); };
    SetWindowSubclass(native->window, ScrollBarProcedure, 0, 0);
    native->Notify = [&bar](UINT message, WPARAM wParam) {
        if (message == WM_HSCROLL && LOWORD(wParam) < std::size(Requests))
            bar.Scroll(Requests[LOWORD(wParam)], HIWORD(wParam));
    };
    return native;
}

// No page: the thumb stands for one position, and Max can be reached.
void TScrollBar::ShowRange() {
    SCROLLINFO info = ScrollInfo(SIF_RANGE | SIF_PAGE);
    info.nMin = min_;
    info.nMax = max_;
    SetScrollInfo(Window(*this), SB_CTL, &info, TRUE);
}

// Windows' scroll bar tells readers of its new value itself; Wine's does not,
// so one that answers for itself tells them too.
void TScrollBar::ShowPosition() {
    SCROLLINFO info = ScrollInfo(SIF_POS);
    info.nPos = position_;
    SetScrollInfo(Window(*this), SB_CTL, &info, TRUE);
    ShowAccessibility(Handle());
    if (Handle().answersForItself) NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Window(*this), OBJID_CLIENT, CHILDID_SELF);
}
