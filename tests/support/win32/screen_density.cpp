#include "tests/support/main_form_fixture.h"

#include "tests/support/win32/window_messages.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/screen_scale.h"

#include <cmath>

namespace {

// Windows counts a screen's own pixels: its density is the dots per inch times the ratio.
int ScreenDensity(double logicalDotsPerInch, double devicePixelRatio) {
    return static_cast<int>(std::lround(logicalDotsPerInch * devicePixelRatio));
}

}  // namespace

// What Windows sends a window aware of each monitor's density when it comes
// to stand on another: the new density, and bounds of the same size on the
// screen, grown from the window's top left. Wine reports one density while a
// program runs, so this message is the test's lever.
void MainFormTest::MoveToScreen(double logicalDotsPerInch, double devicePixelRatio) {
    const HWND window = Window(*Form1);
    const int density = ScreenDensity(logicalDotsPerInch, devicePixelRatio);
    const double growth = density / Form1->Scale().LogicalDotsPerInch();
    RECT suggested;
    GetWindowRect(window, &suggested);
    suggested.right = suggested.left + static_cast<LONG>(std::lround((suggested.right - suggested.left) * growth));
    suggested.bottom = suggested.top + static_cast<LONG>(std::lround((suggested.bottom - suggested.top) * growth));
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(density, density), reinterpret_cast<LPARAM>(&suggested));
    HandleWaitingMessages();
}

// The font measured as the form measures it.
int MainFormTest::TextHeightOnScreen(double logicalDotsPerInch, double devicePixelRatio) {
    const TLayoutScale screen(ScreenDensity(logicalDotsPerInch, devicePixelRatio), 1);
    const HFONT font = CreateFormFont(L"MS Sans Serif", screen.FontPixelHeight(11));
    const int height = TextHeight(font);
    DeleteObject(font);
    return height;
}

bool MainFormTest::HasFocus(const TControl& control) { return GetFocus() == Window(control); }

std::pair<int, int> MainFormTest::EditSelection() {
    DWORD start = 0, end = 0;
    SendMessageW(Window(*Form1->Edit1), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}
