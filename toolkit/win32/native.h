#pragma once

// What stands behind each component on Windows: the windows, window classes
// and menus of the Win32 API. Only the Win32 implementation and its tests see this.

#include "toolkit/application/application.h"
#include "toolkit/controls/control.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/main_menu.h"
#include "toolkit/controls/scroll_bar.h"
#include "toolkit/win32/accessibility.h"

#include <windows.h>
#include <oleacc.h>

#include <functional>

// COM is set up on the program's thread for as long as the application
// lives: assistive technology gets the controls' objects through it, and
// what the controls add to the system's objects goes through its
// annotation service.
struct TApplication::Native {
    Native();
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    HINSTANCE instance = GetModuleHandleW(nullptr);
    bool com;
    // Null where the system has none.
    IAccPropServices* annotations = nullptr;
};

// The main window. Its controls are its own child windows, which its scroll
// bars move when its client area is smaller than they need
// (form_scrolling.cpp).
struct TForm::Native {
    explicit Native(TForm& form);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // The window's messages, each concern by its own function.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(WPARAM wParam, LPARAM lParam);
    void ScrollRequested(UINT message, WPARAM wParam, LPARAM lParam);
    void WheelTurned(UINT message, WPARAM wParam, LPARAM lParam);
    void Resized(WPARAM kind);
    void DensityChanged(WPARAM wParam, LPARAM lParam);
    void Activated(WPARAM wParam);
    void FocusArrived();
    LRESULT ObjectAsked(WPARAM wParam, LPARAM lParam);
    void Closing();

    // The title bar's and the task switcher's icons, drawn for this density.
    void ShowIcons(int dotsPerInch);
    // Shows or hides the scroll bars for the client area's present size.
    void UpdateScrollBars();
    // Moves the controls so that this point of the scrolled area is at the client area's origin.
    void ScrollTo(POINT origin);
    // Scrolls the client area along one of its bars (SB_HORZ, SB_VERT) by
    // so many lines and pages, towards its end where they are above 0.
    void ScrollBy(int bar, int lines, int pages);
    // Scrolls it to this position along one of its bars, within the bar's range.
    void ScrollAlong(int bar, int position);
    int ClientWidthNow() const;
    // Tells the form the client area's settled size.
    void ReportClientSize();

    TForm& form;
    HWND window = nullptr;
    HFONT font = nullptr;
    // ICON_SMALL's and ICON_BIG's, for the density the form stands at.
    HICON icons[2] = {};
    // The size the controls need: the bottom right corner of their bounds.
    SIZE extent{};
    // The point of the scrolled area at the client area's origin.
    POINT origin{};
    // The control that has the focus whenever the form is active.
    HWND focus = nullptr;
    bool updatingScrollBars = false;
    TWheelScroll wheel;
};

// A child window on the form. The form passes on what the window tells it in
// WM_COMMAND and WM_HSCROLL, whose lParam names the window; the window's
// GWLP_USERDATA points here.
struct TControl::Native {
    Native(TControl& owner, HWND own) : window(own), control(&owner) {
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // The window forgets the control first: what DestroyWindow sends it goes
    // to the window's own procedure alone.
    ~Native() {
        ForgetAccessibility(*this);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    HWND window;
    TControl* control;
    // Whether the window's text is what the control shows, rather than free to name it.
    bool showsText = false;
    // Whether it is a graphic control, such as a label, which lies beneath
    // every windowed control of the form rather than in their order.
    bool graphic = false;
    // The control's answer to a notification from its window: the message and its wParam.
    std::function<void(UINT message, WPARAM wParam)> Notify;
    // What assistive technology is told of the window beyond what the
    // system's own object for it says (accessibility.h): a ROLE_SYSTEM_
    // role, the name and the value as they are now. What is left unset goes
    // as the system says it.
    LONG accessibleRole = 0;
    std::function<String()> AccessibleName;
    std::function<String()> AccessibleValue;
    // Whether the window answers for itself, as the system cannot be told.
    bool answersForItself = false;
};

struct TMainMenu::Native {
    HMENU menu = CreateMenu();
    HWND form;
    // Commands are numbered from here, above the IDOK and IDCANCEL that
    // IsDialogMessage sends for Enter and Escape.
    UINT nextCommand = 0x100;
};

// An entry of the menu bar holds the menu it opens; a command, its number.
struct TMenuItem::Native {
    TMainMenu::Native& bar;
    HMENU popup = nullptr;
    UINT command = 0;
};

// The control behind one of a form's child windows, once the window is
// bound to it; null while it is being made or destroyed, and for a child
// window of Windows' own.
TControl::Native* ControlOf(HWND window);

// Passes what a control's window tells its form, in WM_COMMAND or
// WM_HSCROLL, to the control; false if the window is not a control's.
bool NotifyControl(UINT message, WPARAM wParam, HWND child);

// The windows behind the components.
inline HWND Window(const TForm& form) { return form.Handle().window; }
inline HWND Window(const TControl& control) { return control.Handle().window; }

// One message from the thread's queue, handled as the application's message
// loop does, the keyboard's going through this form's controls.
void ProcessMessage(MSG& message, const TForm* form);

// Keeps each graphic control's window to what the form's other windows leave
// uncovered, so that however the windows take turns to paint, it never paints
// over theirs; called whenever a control's window moves.
void KeepGraphicControlsBeneath(HWND form);

// A child window of the form, made for a control, in the form's font.
HWND CreateControlWindow(const TForm& owner, const wchar_t* windowClass, DWORD style, DWORD extendedStyle = 0);
