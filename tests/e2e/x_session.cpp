#include "tests/e2e/x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Windows come and go while tests look at them; a request about one that has
// just gone fails, and the caller sees the failure, instead of Xlib's default
// handler ending the test process.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Frees what Xlib hands out.
struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};
struct XImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

KeyCode KeyFor(Display* display, XKeySym key) {
    const KeyCode code = XKeysymToKeycode(display, key);
    if (code == 0) throw std::runtime_error("no key gives keysym " + std::to_string(key));
    return code;
}

}  // namespace

XSession::XSession(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open display " + displayName);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display_);
        throw std::runtime_error("display " + displayName + " has no XTest extension");
    }
    XSetErrorHandler(IgnoreError);
}

XSession::~XSession() { XCloseDisplay(display_); }

std::optional<XWindow> XSession::FindWindow(const std::string& title) { return FindTopLevel(false, &title); }

std::optional<XWindow> XSession::FindPopup() { return FindTopLevel(true, nullptr); }

std::optional<XWindow> XSession::FindTopLevel(bool menu, const std::string* title) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return std::nullopt;
    const std::unique_ptr<Window, XFreeDeleter> owned(children);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        if ((attributes.override_redirect != False) != menu) continue;
        if (title == nullptr || Title(children[i]) == *title) return children[i];
    }
    return std::nullopt;
}

// The UTF-8 title that current toolkits set, else the old Latin-1 one.
std::string XSession::Title(XWindow window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom netWmName = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    if (XGetWindowProperty(display_, window, netWmName, 0, 1024, False, utf8, &type, &format, &items, &remaining,
                           &data) == Success &&
        data != nullptr) {
        const std::unique_ptr<unsigned char, XFreeDeleter> owned(data);
        if (type == utf8 && format == 8) return std::string(reinterpret_cast<char*>(data), items);
    }
    char* name = nullptr;
    if (!XFetchName(display_, window, &name) || name == nullptr) return {};
    const std::unique_ptr<char, XFreeDeleter> owned(name);
    return name;
}

std::optional<WindowGeometry> XSession::Geometry(XWindow window) {
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0, y = 0;
    if (!XGetWindowAttributes(display_, window, &attributes) ||
        !XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        return std::nullopt;
    return WindowGeometry{x, y, attributes.width, attributes.height};
}

bool XSession::OnView(XWindow window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

std::optional<XWindow> XSession::FocusWindow() {
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display_, &focus, &revertTo);
    if (focus == None || focus == PointerRoot) return std::nullopt;
    return focus;
}

std::unique_ptr<TBitmap> XSession::Capture(XWindow window, int x, int y, int width, int height) {
    const std::unique_ptr<XImage, XImageDeleter> image(XGetImage(
        display_, window, x, y, static_cast<unsigned int>(width), static_cast<unsigned int>(height), AllPlanes, ZPixmap));
    if (!image) return nullptr;
    if (image->red_mask != 0xff0000 || image->green_mask != 0xff00 || image->blue_mask != 0xff)
        throw std::runtime_error("the screen is not 24-bit RGB");
    auto bitmap = std::make_unique<TBitmap>(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            bitmap->ScanLine(row)[column] =
                0xff000000u | static_cast<TBitmap::Pixel>(XGetPixel(image.get(), column, row) & 0xffffff);
    return bitmap;
}

XKeySym XSession::KeySymNamed(const std::string& name) { return XStringToKeysym(name.c_str()); }

void XSession::TapKey(XKeySym key) {
    const KeyCode code = KeyFor(display_, key);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void XSession::TapKey(XKeySym key, XKeySym modifier) {
    const KeyCode held = KeyFor(display_, modifier);
    XTestFakeKeyEvent(display_, held, True, CurrentTime);
    TapKey(key);
    XTestFakeKeyEvent(display_, held, False, CurrentTime);
    XSync(display_, False);
}

void XSession::Click(XWindow window, int x, int y) { PressButton(window, x, y, Button1); }

void XSession::TurnWheel(XWindow window, int x, int y, bool down) { PressButton(window, x, y, down ? Button5 : Button4); }

void XSession::PressButton(XWindow window, int x, int y, unsigned int button) {
    Window child = 0;
    int screenX = 0, screenY = 0;
    if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &screenX, &screenY, &child))
        throw std::runtime_error("cannot point at a window that is gone");
    XTestFakeMotionEvent(display_, DefaultScreen(display_), screenX, screenY, CurrentTime);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

void XSession::Resize(XWindow window, int width, int height) {
    XResizeWindow(display_, window, static_cast<unsigned int>(width), static_cast<unsigned int>(height));
    XSync(display_, False);
}

void XSession::RequestClose(XWindow window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

void XSession::GiveFocus(XWindow window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

bool XSession::AsksToBeMaximised(XWindow window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                           &type, &format, &items, &remaining, &data) != Success ||
        data == nullptr)
        return false;
    const std::unique_ptr<unsigned char, XFreeDeleter> owned(data);
    if (type != XA_ATOM || format != 32) return false;
    const Atom* states = reinterpret_cast<const Atom*>(data);
    const auto holds = [&](const char* name) {
        const Atom state = XInternAtom(display_, name, False);
        return std::find(states, states + items, state) != states + items;
    };
    return holds("_NET_WM_STATE_MAXIMIZED_HORZ") && holds("_NET_WM_STATE_MAXIMIZED_VERT");
}

bool XSession::AsksToStartIconic(XWindow window) {
    const std::unique_ptr<XWMHints, XFreeDeleter> hints(XGetWMHints(display_, window));
    return hints && (hints->flags & StateHint) != 0 && hints->initial_state == IconicState;
}

void XSession::Maximise(XWindow window) {
    const Screen* screen = DefaultScreenOfDisplay(display_);
    XMoveResizeWindow(display_, window, 0, 0, static_cast<unsigned int>(WidthOfScreen(screen)),
                      static_cast<unsigned int>(HeightOfScreen(screen)));
    XSync(display_, False);
}

void XSession::MarkIconic(XWindow window) { SetWmState(window, IconicState); }

void XSession::Restore(XWindow window) { SetWmState(window, NormalState); }

void XSession::SetWmState(XWindow window, long state) {
    const Atom wmState = XInternAtom(display_, "WM_STATE", False);
    // The state and the icon window, none.
    const long value[2] = {state, None};
    XChangeProperty(display_, window, wmState, wmState, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(value),
                    2);
    XSync(display_, False);
}
