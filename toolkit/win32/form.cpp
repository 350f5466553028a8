#include "toolkit/controls/form.h"

#include "toolkit/system/delivery.h"
#include "toolkit/system/program_identity.h"
#include "toolkit/win32/accessibility_fallback/menu_object.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/screen_scale.h"
#include "toolkit/win32/string.h"
#include "toolkit/win32/window_class.h"

// The form is a top-level window of a class of the program's, a frame that
// Windows draws, sizes and moves, with the menu bar that Windows draws and
// opens (F10, Alt, the access keys); IsDialogMessage in the message loop
// takes Tab and Shift+Tab through its controls (application.cpp). It passes
// on what its controls' windows tell it, its own scroll bars' requests and
// the wheel (form_scrolling.cpp), shows the program's icon drawn for its
// density, gives the focus back to its control when it is activated, and
// tells the form of its sizes, its density, its showing and its closing.

namespace {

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

// The program's class for its forms, with its name and icon.
std::wstring FormClass() {
    const TProgramIdentity& identity = RegisteredProgramIdentity();
    return WindowClass(identity.FormWindowClass, L"TForm", FormProcedure, identity.IconResource);
}

// The icons' sizes that Windows asks of a program at 96 dots per inch; they
// grow with the density.
constexpr struct {
    WPARAM kind;
    int size;
} IconSizes[] = {{ICON_SMALL, 16}, {ICON_BIG, 32}};

}  // namespace

// Made hidden, with no size until the form is complete.
TForm::Native::Native(TForm& owner) : form(owner) {
    CreateWindowExW(0, FormClass().c_str(), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 0, 0, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    ShowIcons(ScreenDotsPerInch());
}

// The window forgets the form first, as a control's window does.
TForm::Native::~Native() {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
    DeleteObject(font);
    for (HICON icon : icons) DestroyIcon(icon);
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
    case WM_COMMAND: Command(wParam, lParam); return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: ScrollRequested(message, wParam, lParam); return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: WheelTurned(message, wParam, lParam); return 0;
    case WM_SIZE: Resized(wParam); return 0;
    case WM_DPICHANGED: DensityChanged(wParam, lParam); return 0;
    case WM_WINDOWPOSCHANGED: {
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        // A window started minimised is seen when restored.
        if (IsWindowVisible(window) && !IsIconic(window)) form.Shown();
        return result;
    }
    case WM_ACTIVATE: Activated(wParam); return 0;
    case WM_SETFOCUS: FocusArrived(); return 0;
    case WM_GETOBJECT: return ObjectAsked(wParam, lParam);
    case WM_GETMINMAXINFO:
        // The window may be made as small as its frame, down to no client area at all.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {};
        return 0;
    case WM_CLOSE: Closing(); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

// A control's window tells of a change; a command of the menu comes by its number.
void TForm::Native::Command(WPARAM wParam, LPARAM lParam) {
    if (NotifyControl(WM_COMMAND, wParam, reinterpret_cast<HWND>(lParam)) || HIWORD(wParam) != 0 || !GetMenu(window))
        return;
    MENUITEMINFOW info{};
    info.cbSize = sizeof(MENUITEMINFOW);
    info.fMask = MIIM_DATA;
    if (GetMenuItemInfoW(GetMenu(window), LOWORD(wParam), FALSE, &info) && info.dwItemData) {
        auto* item = reinterpret_cast<TMenuItem*>(info.dwItemData);
        Deliver(item->OnClick, item);
    }
}

// Minimised, the client area keeps the size it will have again; while the
// scroll bars are shown or hidden, the size is not settled yet, and whoever
// shows them reports it.
void TForm::Native::Resized(WPARAM kind) {
    if (kind == SIZE_MINIMIZED || updatingScrollBars) return;
    UpdateScrollBars();
    ReportClientSize();
}

// As Windows asks of a program aware of each monitor's density: the window
// takes the bounds it suggests, which keep its size on the screen, and the
// form is laid out again. The density is the screen's own pixels, so there
// is no ratio.
void TForm::Native::DensityChanged(WPARAM wParam, LPARAM lParam) {
    const int dotsPerInch = HIWORD(wParam);
    ShowIcons(dotsPerInch);
    const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
    form.DensityChanged(dotsPerInch, 1, TRect{suggested.left, suggested.top, suggested.right, suggested.bottom});
}

// Each icon the size Windows asks for at this density, drawn at that size
// among the images of the program's icon rather than scaled from another.
void TForm::Native::ShowIcons(int dotsPerInch) {
    const String& resource = RegisteredProgramIdentity().IconResource;
    if (resource.empty()) return;
    const std::wstring name = ToWide(resource);
    for (std::size_t i = 0; i < std::size(IconSizes); ++i) {
        const int size = MulDiv(IconSizes[i].size, dotsPerInch, 96);
        const auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON, size, size, 0));
        if (!icon) continue;
        SendMessageW(window, WM_SETICON, IconSizes[i].kind, reinterpret_cast<LPARAM>(icon));
        if (icons[i]) DestroyIcon(icons[i]);
        icons[i] = icon;
    }
}

// The window itself would take the focus: it goes back to the control that had it.
void TForm::Native::Activated(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND current = GetFocus();
        if (current && IsChild(window, current)) focus = current;
    } else if (!HIWORD(wParam) && focus) {
        SetFocus(focus);
    }
}

void TForm::Native::FocusArrived() {
    if (focus) SetFocus(focus);
}

LRESULT TForm::Native::ObjectAsked(WPARAM wParam, LPARAM lParam) {
    if (const LRESULT answer = AnswerMenuObject(window, wParam, lParam)) return answer;
    return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
}

void TForm::Native::Closing() {
    ShowWindow(window, SW_HIDE);
    form.Closed();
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
