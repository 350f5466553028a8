#pragma once

#include "toolkit/graphics/bitmap.h"

#include <memory>
#include <optional>
#include <string>

struct _XDisplay;

// Xlib's Window and KeySym, without Xlib's macros in every test.
using XWindow = unsigned long;
using XKeySym = unsigned long;

struct WindowGeometry {
    int x, y;  // on the screen
    int width, height;
};

// A client connection to an X server: finds the program's windows, looks at
// them and drives them with real input through the XTest extension, as a user
// and a window manager would.
class XSession {
public:
    // Throws if the server cannot be reached or lacks XTest.
    explicit XSession(const std::string& displayName);
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    // A top-level window on view with this title, one a window manager would
    // manage: not a menu, which sets its own place and often a title too.
    std::optional<XWindow> FindWindow(const std::string& title);
    // A menu's window on view.
    std::optional<XWindow> FindPopup();
    // Nothing once the window is gone.
    std::optional<WindowGeometry> Geometry(XWindow window);
    bool OnView(XWindow window);
    std::optional<XWindow> FocusWindow();

    // The pixels of the rectangle, in window coordinates, as 0xffRRGGBB;
    // nothing if the window is not on view or does not hold the rectangle.
    std::unique_ptr<TBitmap> Capture(XWindow window, int x, int y, int width, int height);

    // The keysym of that name, such as "Tab" or "5"; 0 if there is none.
    static XKeySym KeySymNamed(const std::string& name);
    // Press and release, like a finger on a key.
    void TapKey(XKeySym key);
    // The same with a modifier key held down, such as XK_Alt_L.
    void TapKey(XKeySym key, XKeySym modifier);
    // Moves the pointer to the point, in window coordinates, and clicks the
    // left button.
    void Click(XWindow window, int x, int y);
    // Moves the pointer there and turns the wheel a notch, towards the user
    // (down) or away (up): X's buttons 5 and 4.
    void TurnWheel(XWindow window, int x, int y, bool down);
    void Resize(XWindow window, int width, int height);
    // What a window manager sends when the user closes the window.
    void RequestClose(XWindow window);
    // What a window manager does when a window is activated.
    void GiveFocus(XWindow window);

    // What the window asks of a window manager in its properties: to be
    // maximised (_NET_WM_STATE), to start as an icon (WM_HINTS).
    bool AsksToBeMaximised(XWindow window);
    bool AsksToStartIconic(XWindow window);
    // What a window manager does for a maximised window: gives it the screen.
    void Maximise(XWindow window);
    // What a window manager does with a window that starts as an icon, and
    // when the user restores it: sets its WM_STATE.
    void MarkIconic(XWindow window);
    void Restore(XWindow window);

private:
    // Moves the pointer to the point, in window coordinates, and presses and releases the button.
    void PressButton(XWindow window, int x, int y, unsigned int button);
    std::optional<XWindow> FindTopLevel(bool menu, const std::string* title);
    std::string Title(XWindow window);
    void SetWmState(XWindow window, long state);

    _XDisplay* display_;
};
