#include "toolkit/controls/form.h"

#include "toolkit/system/delivery.h"
#include "toolkit/win32/menu_accessibility.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/screen_scale.h"
#include "toolkit/win32/string.h"
#include "toolkit/win32/window_class.h"

#include <algorithm>

namespace {

// How far an arrow of the form's own scroll bars moves the controls.
constexpr int ScrollLine = 16;

// The object behind the window arrives with WM_NCCREATE and stays in
// GWLP_USERDATA; until then, and once the object goes, the window has none.
LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* native = static_cast<TForm::Native*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        native->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
    }
    auto* native = reinterpret_cast<TForm::Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return native ? native->HandleMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

// Registered by the first form, with the program's name and icon.
const wchar_t* RegisteredFormClass() {
    static const std::wstring name = RegisterWindowClass(Application->Identity().FormWindowClass, FormProcedure,
                                                         Application->Identity().IconResource);
    return name.empty() ? nullptr : name.c_str();
}

// Passes a notification to the control whose window lParam names, if it is one of the form's.
bool NotifyControl(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto child = reinterpret_cast<HWND>(lParam);
    auto* control = child ? reinterpret_cast<TControl::Native*>(GetWindowLongPtrW(child, GWLP_USERDATA)) : nullptr;
    if (!control) return false;
    if (control->Notify) control->Notify(message, wParam);
    return true;
}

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

}  // namespace

// Made hidden, with no size until the form is complete.
TForm::Native::Native(TForm& owner) : form(owner) {
    CreateWindowExW(0, RegisteredFormClass(), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 0, 0, nullptr,
                    nullptr, GetModuleHandleW(nullptr), this);
}

// The window forgets the form first, as a control's window does.
TForm::Native::~Native() {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
    DeleteObject(font);
}

int TForm::Native::ClientWidthNow() const {
    RECT client;
    GetClientRect(window, &client);
    return client.right;
}

void TForm::Native::ReportClientSize() {
    RECT client;
    GetClientRect(window, &client);
    form.ClientResized(client.right, client.bottom);
}

LRESULT TForm::Native::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (NotifyControl(message, wParam, lParam)) return 0;
        if (HIWORD(wParam) == 0 && GetMenu(window)) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof(MENUITEMINFOW);
            info.fMask = MIIM_DATA;
            if (GetMenuItemInfoW(GetMenu(window), LOWORD(wParam), FALSE, &info) && info.dwItemData) {
                auto* item = reinterpret_cast<TMenuItem*>(info.dwItemData);
                Deliver(item->OnClick, item);
            }
        }
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (!NotifyControl(message, wParam, lParam)) Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    case WM_SIZE:
        // Minimised, the client area keeps the size it will have again; while
        // the scroll bars are shown or hidden, the size is not settled yet,
        // and whoever shows them reports it.
        if (wParam != SIZE_MINIMIZED && !updatingScrollBars) {
            UpdateScrollBars();
            ReportClientSize();
        }
        return 0;
    case WM_DPICHANGED: {
        // As Windows asks of a program aware of each monitor's density: the
        // window takes the bounds it suggests, which keep its size on the
        // screen, and the form is laid out again. The density is the
        // screen's own pixels, so there is no ratio.
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        form.DensityChanged(HIWORD(wParam), 1, TRect{suggested.left, suggested.top, suggested.right, suggested.bottom});
        return 0;
    }
    case WM_WINDOWPOSCHANGED: {
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        // A window started minimised is seen when restored.
        if (IsWindowVisible(window) && !IsIconic(window)) form.Shown();
        return result;
    }
    case WM_ACTIVATE:
        // The window itself would take the focus: it goes back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND current = GetFocus();
            if (current && IsChild(window, current)) focus = current;
        } else if (!HIWORD(wParam) && focus) {
            SetFocus(focus);
        }
        return 0;
    case WM_SETFOCUS:
        if (focus) SetFocus(focus);
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT answer = AnswerMenuObject(window, wParam, lParam)) return answer;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_GETMINMAXINFO:
        // The window may be made as small as its frame, down to no client area at all.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {};
        return 0;
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        form.Closed();
        return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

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

void TForm::Native::Scroll(int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    int position = info.nPos;
    const int page = static_cast<int>(info.nPage);
    switch (request) {
    case SB_LINEUP: position -= ScrollLine; break;
    case SB_LINEDOWN: position += ScrollLine; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    position = std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - page + 1));
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
    ScrollTo(bar == SB_HORZ ? POINT{position, origin.y} : POINT{origin.x, position});
}

TForm::TForm()
    : TComponent(nullptr), scale_(std::make_unique<TLayoutScale>(ScreenScale())), native_(MakeNative<Native>(*this)) {}

// A minimised window keeps the width it last reported, so redraws meanwhile keep the scale.
int TForm::ClientWidth() const { return IsIconic(native_->window) ? clientSize_.X : native_->ClientWidthNow(); }

// The window settles inside the call: the size messages come from it.
void TForm::ResizeClientTowards(int width) {
    RECT outer;
    GetWindowRect(native_->window, &outer);
    SetWindowPos(native_->window, nullptr, 0, 0, outer.right - outer.left + width - ClientWidth(),
                 outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window settles inside each call; minimised, its client area keeps the size it will have again.
void TForm::SettleLayout() {
    if (!IsIconic(native_->window)) native_->ReportClientSize();
}

void TForm::SetCaption(const String& caption) { SetWindowTextW(native_->window, ToWide(caption).c_str()); }

// Off the layout's density, its controls are scaled by the text height the font has on this screen.
void TForm::ShowFont(const String& family, int pixelHeight) {
    const HFONT font = CreateFormFont(ToWide(family).c_str(), pixelHeight);
    scale_ = std::make_unique<TLayoutScale>(MeasuredScale(*scale_, font));
    for (TControl* control : controls_) SendMessageW(Window(*control), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    DeleteObject(native_->font);
    native_->font = font;
}

void TForm::SetMenu(TMainMenu* menu) { ::SetMenu(native_->window, menu ? menu->Handle().menu : nullptr); }

void TForm::Close() { SendMessageW(native_->window, WM_CLOSE, 0, 0); }

void TForm::ShowBounds() {
    SetWindowPos(native_->window, nullptr, outerBounds_.Left, outerBounds_.Top, outerBounds_.Right - outerBounds_.Left,
                 outerBounds_.Bottom - outerBounds_.Top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Tab goes through the controls in their order among the form's windows.
void TForm::ShowTabOrder(const std::vector<TControl*>& stops) {
    for (std::size_t i = 1; i < stops.size(); ++i)
        SetWindowPos(Window(*stops[i]), Window(*stops[i - 1]), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Given whenever the form is activated, the first time too.
void TForm::ShowFirstFocus(TControl& control) { native_->focus = Window(control); }

void TForm::ShowExtent(TPoint corner) {
    native_->extent = {corner.X, corner.Y};
    native_->UpdateScrollBars();
    native_->ReportClientSize();
}
