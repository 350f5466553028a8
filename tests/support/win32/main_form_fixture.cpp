#include "tests/support/main_form_fixture.h"

#include "tests/support/win32/window_messages.h"
#include "toolkit/win32/native.h"

#include <stdexcept>

void ShowForm(TForm& form) {
    ShowWindow(Window(form), SW_SHOWNORMAL);
    if (!IsWindowVisible(Window(form))) throw std::runtime_error("the form did not show");
    HandleWaitingMessages();
}

void MainFormTest::TearDown() {
    form_.reset();
    HandleWaitingMessages();
}

// The window's outer size; the size notifications come inside the call.
void MainFormTest::ResizeWindow(int width, int height) {
    SetWindowPos(Window(*Form1), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HandleWaitingMessages();
}

void MainFormTest::ResizeWindowHeight(int height) {
    RECT outer;
    GetWindowRect(Window(*Form1), &outer);
    ResizeWindow(outer.right - outer.left, height);
}

// The menu tells the window it belongs to with WM_COMMAND and the command's number.
void ChooseMenuCommand(const TMenuItem& command) {
    SendMessageW(command.Handle().bar.form, WM_COMMAND, MAKEWPARAM(command.Handle().command, 0), 0);
}
