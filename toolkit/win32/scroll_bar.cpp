#include "toolkit/controls/scroll_bar.h"

#include "toolkit/application/delivery.h"
#include "toolkit/win32/native.h"

#include <algorithm>

namespace {

SCROLLINFO ScrollInfo(UINT mask) {
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = mask;
    return info;
}

SCROLLINFO ScrollInfo(HWND window, UINT mask) {
    SCROLLINFO info = ScrollInfo(mask);
    GetScrollInfo(window, SB_CTL, &info);
    return info;
}

}  // namespace

// The scroll bar control tells of every move the user asks for, by mouse or
// by keyboard, with WM_HSCROLL; it moves only when told to. Clicks beside the
// thumb step by 1, as the arrows do; while the thumb is dragged, every
// position it passes is set at once.
TScrollBar::TScrollBar(TForm& owner)
    : TControl(owner, std::make_unique<Native>(CreateControlWindow(owner, L"SCROLLBAR", WS_TABSTOP | SBS_HORZ))) {
    Handle().Notify = [this](UINT message, WPARAM wParam) {
        if (message != WM_HSCROLL) return;
        switch (LOWORD(wParam)) {
        case SB_LINELEFT:
        case SB_PAGELEFT: SetPosition(Position() - 1); break;
        case SB_LINERIGHT:
        case SB_PAGERIGHT: SetPosition(Position() + 1); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: SetPosition(HIWORD(wParam)); break;
        case SB_LEFT: SetPosition(Min()); break;
        case SB_RIGHT: SetPosition(Max()); break;
        default: break;
        }
    };
}

int TScrollBar::Min() const { return ScrollInfo(Window(*this), SIF_RANGE).nMin; }
int TScrollBar::Max() const { return ScrollInfo(Window(*this), SIF_RANGE).nMax; }
int TScrollBar::Position() const { return ScrollInfo(Window(*this), SIF_POS).nPos; }

// No page: the thumb stands for one position, and Max can be reached.
void TScrollBar::SetRange(int min, int max) {
    SCROLLINFO info = ScrollInfo(SIF_RANGE | SIF_PAGE);
    info.nMin = min;
    info.nMax = max;
    SetScrollInfo(Window(*this), SB_CTL, &info, TRUE);
}

void TScrollBar::SetPosition(int position) {
    const int clamped = std::clamp(position, Min(), Max());
    if (clamped == Position()) return;
    SCROLLINFO info = ScrollInfo(SIF_POS);
    info.nPos = clamped;
    SetScrollInfo(Window(*this), SB_CTL, &info, TRUE);
    Deliver(OnChange, this);
}
