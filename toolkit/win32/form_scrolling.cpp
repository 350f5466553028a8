#include "toolkit/win32/native.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

// The form's client area scrolls over its controls with Windows' own scroll
// bars of the window (WS_HSCROLL, WS_VSCROLL), which draw themselves, take
// the mouse and tell of each request with WM_HSCROLL and WM_VSCROLL; here
// they are shown for the client area's size, and their requests move the
// controls' windows. The wheel, which every control's window passes on to
// the form, scrolls as the form's TWheelScroll says, by Windows' settings.

namespace {

// How far a line of the form's own scroll bars moves the controls, as their arrows step.
constexpr int ScrollLine = 16;

// One of the form's own scroll bars over the extent of the controls, this much of it in view.
void SetScrollBar(HWND window, int bar, int extent, int page, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = extent - 1;
    info.nPage = static_cast<UINT>(page);
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
}

SCROLLINFO ScrollBarInfo(HWND window, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    return info;
}

// How far a notch scrolls, as the user set it in Windows: so many lines up
// and down, so many characters sideways, each a line of the form's scroll
// bars here.
int WheelSetting(UINT action) {
    UINT setting = 3;
    SystemParametersInfoW(action, 0, &setting, 0);
    return setting == WHEEL_PAGESCROLL ? TWheelScroll::Page : static_cast<int>(std::min<UINT>(setting, INT_MAX));
}

// The control whose window is under this point of the client area, if any.
TControl* ControlAt(HWND form, POINT at) {
    const HWND child = ChildWindowFromPointEx(form, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!child || child == form) return nullptr;
    const TControl::Native* native = ControlOf(child);
    return native ? native->control : nullptr;
}

}  // namespace

// Each bar shows when the client area, less the other bar if that shows, is
// smaller than the controls need.
void TForm::Native::UpdateScrollBars() {
    if (!form.complete_ || updatingScrollBars) return;
    updatingScrollBars = true;
    RECT client;
    GetClientRect(window, &client);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const int width = client.right + (style & WS_VSCROLL ? barWidth : 0);
    const int height = client.bottom + (style & WS_HSCROLL ? barHeight : 0);
    bool horizontal = width < extent.cx;
    bool vertical = height < extent.cy;
    if (horizontal && !vertical) vertical = height - barHeight < extent.cy;
    if (vertical && !horizontal) horizontal = width - barWidth < extent.cx;
    ShowScrollBar(window, SB_HORZ, horizontal);
    ShowScrollBar(window, SB_VERT, vertical);

    const int pageWidth = width - (vertical ? barWidth : 0);
    const int pageHeight = height - (horizontal ? barHeight : 0);
    const POINT limit{std::max(0L, horizontal ? extent.cx - pageWidth : 0L),
                      std::max(0L, vertical ? extent.cy - pageHeight : 0L)};
    ScrollTo({std::min(origin.x, limit.x), std::min(origin.y, limit.y)});
    if (horizontal) SetScrollBar(window, SB_HORZ, extent.cx, pageWidth, origin.x);
    if (vertical) SetScrollBar(window, SB_VERT, extent.cy, pageHeight, origin.y);
    updatingScrollBars = false;
}

void TForm::Native::ScrollTo(POINT to) {
    if (to.x == origin.x && to.y == origin.y) return;
    ScrollWindowEx(window, origin.x - to.x, origin.y - to.y, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    origin = to;
}

// A control's scroll bar tells its own control; the form's bars move the client area.
void TForm::Native::ScrollRequested(UINT message, WPARAM wParam, LPARAM lParam) {
    if (NotifyControl(message, wParam, reinterpret_cast<HWND>(lParam))) return;
    const int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: ScrollBy(bar, -1, 0); break;
    case SB_LINEDOWN: ScrollBy(bar, 1, 0); break;
    case SB_PAGEUP: ScrollBy(bar, 0, -1); break;
    case SB_PAGEDOWN: ScrollBy(bar, 0, 1); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollAlong(bar, ScrollBarInfo(window, bar).nTrackPos); break;
    case SB_TOP: ScrollAlong(bar, ScrollBarInfo(window, bar).nMin); break;
    case SB_BOTTOM: ScrollAlong(bar, ScrollBarInfo(window, bar).nMax); break;
    default: break;
    }
}

void TForm::Native::ScrollBy(int bar, int lines, int pages) {
    const SCROLLINFO info = ScrollBarInfo(window, bar);
    const long long position = info.nPos + static_cast<long long>(lines) * ScrollLine + static_cast<long long>(pages) * info.nPage;
    ScrollAlong(bar, static_cast<int>(std::clamp<long long>(position, info.nMin, info.nMax)));
}

// A hidden bar keeps the range it last had, but there is nothing to scroll along it.
void TForm::Native::ScrollAlong(int bar, int position) {
    if (!(GetWindowLongPtrW(window, GWL_STYLE) & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL))) return;
    SCROLLINFO info = ScrollBarInfo(window, bar);
    info.fMask = SIF_POS;
    info.nPos = std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1));
    SetScrollInfo(window, bar, &info, TRUE);
    ScrollTo(bar == SB_HORZ ? POINT{info.nPos, origin.y} : POINT{origin.x, info.nPos});
}

// The pointer says what the wheel is over, as Windows gives it with the
// message, wherever the window the message came to.
void TForm::Native::WheelTurned(UINT message, WPARAM wParam, LPARAM lParam) {
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &at);
    TControl* under = ControlAt(window, at);
    auto* bar = dynamic_cast<TScrollBar*>(under);
    TWheelTurn turn;
    turn.delta = GET_WHEEL_DELTA_WPARAM(wParam);
    turn.tilted = message == WM_MOUSEHWHEEL;
    turn.shift = (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0;
    turn.overScrollBar = bar != nullptr;
    const TWheelMove move =
        wheel.Turned(turn, {WheelSetting(SPI_GETWHEELSCROLLLINES), WheelSetting(SPI_GETWHEELSCROLLCHARS)});
    switch (move.target) {
    case TWheelTarget::ScrollBar:
        // As many steps as its arrows would make, each told as they tell it.
        for (int step = 0; step < std::abs(move.lines); ++step)
            NotifyControl(WM_HSCROLL, move.lines > 0 ? SB_LINERIGHT : SB_LINELEFT, Window(*bar));
        break;
    case TWheelTarget::ClientUpDown: ScrollBy(SB_VERT, move.lines, move.pages); break;
    case TWheelTarget::ClientSideways: ScrollBy(SB_HORZ, move.lines, move.pages); break;
    }
}
