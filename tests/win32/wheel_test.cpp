#include "tests/support/main_form_fixture.h"
#include "tests/support/win32/window_messages.h"
#include "toolkit/win32/native.h"

#include <initializer_list>
#include <ostream>

// The mouse wheel over the form whose client area is smaller than its
// controls, as Windows sends it: WM_MOUSEWHEEL, or WM_MOUSEHWHEEL for a
// tilt, to the window under the pointer (or, on older Windows, the one with
// the focus), with the pointer's place on the screen and the keys held.
namespace {

struct Scroll {
    LONG x, y;
    friend bool operator==(const Scroll&, const Scroll&) = default;
};

void PrintTo(const Scroll& scroll, std::ostream* out) { *out << "scrolled to (" << scroll.x << ", " << scroll.y << ")"; }

// Where the client area is scrolled to, by where the picture, at the
// layout's top left, stands on it, and as the form's scroll bars say.
Scroll ScrolledTo() {
    RECT picture;
    GetWindowRect(Window(*Form1->Image1), &picture);
    MapWindowPoints(nullptr, Window(*Form1), reinterpret_cast<POINT*>(&picture), 2);
    const Scroll seen{-picture.left, -picture.top};
    const Scroll bars{GetScrollPos(Window(*Form1), SB_HORZ), GetScrollPos(Window(*Form1), SB_VERT)};
    EXPECT_EQ(seen, bars) << "the form's scroll bars stand elsewhere than the controls";
    return seen;
}

// A point of the client area over a control, however it is scrolled.
enum class Over { Picture, EditBox, ScrollBar };

POINT PointOver(Over over) {
    const TControl& control = over == Over::Picture ? static_cast<const TControl&>(*Form1->Image1)
                              : over == Over::EditBox ? static_cast<const TControl&>(*Form1->Edit1)
                                                      : static_cast<const TControl&>(*Form1->ScrollBar1);
    RECT bounds;
    GetWindowRect(Window(control), &bounds);
    MapWindowPoints(nullptr, Window(*Form1), reinterpret_cast<POINT*>(&bounds), 2);
    RECT client;
    GetClientRect(Window(*Form1), &client);
    // The middle of the part of it in view.
    IntersectRect(&bounds, &bounds, &client);
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

enum class To { Pointed, Focus };

struct WheelCase {
    const char* turn;
    Over over;
    UINT message;
    int delta;
    WORD keys;
    Scroll scrolled;
    int level;
    // The window it comes to: the one under the pointer, or the edit box with the focus.
    To to = To::Pointed;
};

void Turn(const WheelCase& c) {
    const HWND form = Window(*Form1);
    const POINT at = PointOver(c.over);
    const HWND under = ChildWindowFromPointEx(form, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    POINT screen = at;
    ClientToScreen(form, &screen);
    SendMessageW(c.to == To::Focus ? Window(*Form1->Edit1) : under, c.message,
                 MAKEWPARAM(c.keys, static_cast<WORD>(static_cast<short>(c.delta))), MAKELPARAM(screen.x, screen.y));
    HandleWaitingMessages();
}

// Each turn in turn, as a user makes them, each from where the last left the form and its level.
void ExpectEachTurn(std::initializer_list<WheelCase> turns) {
    for (const WheelCase& c : turns) {
        Turn(c);
        EXPECT_EQ(ScrolledTo(), c.scrolled) << c.turn;
        EXPECT_EQ(Level, c.level) << c.turn;
        EXPECT_EQ(Form1->ScrollBar1->Position(), c.level) << c.turn;
    }
}

UINT WheelSetting(UINT action) {
    UINT setting = 0;
    SystemParametersInfoW(action, 0, &setting, 0);
    return setting;
}

using FormWheelTest = MainFormTest;

// Windows' and Wine's own settings: three lines a notch up and down, three
// characters sideways, each a line of the form's scroll bars, 16 pixels.
TEST_F(FormWheelTest, ScrollsTheClientAreaOrOverTheScrollBarMovesTheLevel) {
    ASSERT_EQ(WheelSetting(SPI_GETWHEELSCROLLLINES), 3u);
    ASSERT_EQ(WheelSetting(SPI_GETWHEELSCROLLCHARS), 3u);
    Form1->ScrollBar1->SetPosition(4);
    ResizeWindow(300, 300);
    RECT client;
    GetClientRect(Window(*Form1), &client);
    // As far as the controls go, 513 x 537 pixels.
    const Scroll end{513 - client.right, 537 - client.bottom};
    ASSERT_GT(end.x, 100);
    ASSERT_GT(end.y, 100);

    ExpectEachTurn({
        {"a notch down", Over::Picture, WM_MOUSEWHEEL, -120, 0, {0, 48}, 4},
        {"a notch up", Over::Picture, WM_MOUSEWHEEL, 120, 0, {0, 0}, 4},
        {"up at the top", Over::Picture, WM_MOUSEWHEEL, 120, 0, {0, 0}, 4},
        {"40 units down, a third of a notch of a high-resolution wheel", Over::Picture, WM_MOUSEWHEEL, -40, 0, {0, 16}, 4},
        {"20 units down", Over::Picture, WM_MOUSEWHEEL, -20, 0, {0, 16}, 4},
        {"20 units more, a line in all", Over::Picture, WM_MOUSEWHEEL, -20, 0, {0, 32}, 4},
        {"10 units down", Over::Picture, WM_MOUSEWHEEL, -10, 0, {0, 32}, 4},
        {"30 units up, which starts afresh", Over::Picture, WM_MOUSEWHEEL, 30, 0, {0, 32}, 4},
        {"10 units more up, a line", Over::Picture, WM_MOUSEWHEEL, 10, 0, {0, 16}, 4},
        {"tilted right", Over::Picture, WM_MOUSEHWHEEL, 120, 0, {48, 16}, 4},
        {"tilted left", Over::Picture, WM_MOUSEHWHEEL, -120, 0, {0, 16}, 4},
        {"a notch down with Shift, to the right", Over::Picture, WM_MOUSEWHEEL, -120, MK_SHIFT, {48, 16}, 4},
        {"a notch up with Shift, to the left", Over::Picture, WM_MOUSEWHEEL, 120, MK_SHIFT, {0, 16}, 4},
        {"to the edit box with the focus, the pointer over the picture", Over::Picture, WM_MOUSEWHEEL, -120, 0,
         {0, 64}, 4, To::Focus},
        {"twenty notches down at once, to the end", Over::Picture, WM_MOUSEWHEEL, -2400, 0, {0, end.y}, 4},
        {"a notch up over the edit box", Over::EditBox, WM_MOUSEWHEEL, 120, 0, {0, end.y - 48}, 4},
        {"a notch down over the edit box", Over::EditBox, WM_MOUSEWHEEL, -120, 0, {0, end.y}, 4},
        {"a notch down over the scroll bar, a level more", Over::ScrollBar, WM_MOUSEWHEEL, -120, 0, {0, end.y}, 5},
        {"a notch up over the scroll bar, a level less", Over::ScrollBar, WM_MOUSEWHEEL, 120, 0, {0, end.y}, 4},
        {"40 units up over the scroll bar", Over::ScrollBar, WM_MOUSEWHEEL, 40, 0, {0, end.y}, 4},
        {"80 units more, a notch in all", Over::ScrollBar, WM_MOUSEWHEEL, 80, 0, {0, end.y}, 3},
        {"tilted right over the scroll bar", Over::ScrollBar, WM_MOUSEHWHEEL, 120, 0, {0, end.y}, 4},
        {"three notches down over the scroll bar", Over::ScrollBar, WM_MOUSEWHEEL, -360, 0, {0, end.y}, 7},
        {"with Shift over the scroll bar, still its own", Over::ScrollBar, WM_MOUSEWHEEL, 120, MK_SHIFT, {0, end.y}, 6},
        {"tilted right far over the picture, to the end", Over::Picture, WM_MOUSEHWHEEL, 1200, 0, end, 6},
    });
}

// Where the client area holds all the controls up and down, the wheel
// there has nothing to scroll, though a tilt still moves it sideways.
TEST_F(FormWheelTest, ScrollsNothingWhereTheControlsFit) {
    ResizeWindow(300, 700);
    ASSERT_FALSE(GetWindowLongPtrW(Window(*Form1), GWL_STYLE) & WS_VSCROLL);
    ExpectEachTurn({{"a notch down", Over::Picture, WM_MOUSEWHEEL, -120, 0, {0, 0}, 1},
                    {"tilted right", Over::Picture, WM_MOUSEHWHEEL, 120, 0, {48, 0}, 1}});
}

}  // namespace
