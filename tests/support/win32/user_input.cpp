/*
 * Turns a user's input into window messages for the main form's controls. Text edits are sent
 * straight to the edit box, while key presses are posted and drained through the queue, so that
 * they pass through ProcessMessage as real ones would.
 */
#include "tests/support/user_input.h"

#include "tests/support/win32/window_messages.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"
#include "window/main_form.h"

#include <array>

void HandleWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The quit is for the message loop, which is not running here: keep it for the test to see.
            PostQuitMessage(static_cast<int>(message.wParam));
            // Going on would fetch the reposted quit again without end.
            return;
        }
        // Form1 may be null here: TearDown drains the queue after clearing it.
        ProcessMessage(message, Form1);
    }
}

namespace {

HWND EditWindow() { return Window(*Form1->Edit1); }

void SelectAll() { SendMessageW(EditWindow(), EM_SETSEL, 0, -1); }

// The keyboard state that GetKeyState reads while the key is handled.
void HoldKey(UINT key, bool down) {
    std::array<BYTE, 256> state{};
    GetKeyboardState(state.data());
    // The high bit means down; the other keys keep their state.
    state[key] = down ? 0x80 : 0;
    SetKeyboardState(state.data());
}

}  // namespace

void TypeOverSelection(const String& keys) {
    SelectAll();
    for (char16_t key : keys) SendMessageW(EditWindow(), WM_CHAR, key, 1);
}

void PasteOverSelection(const String& text) {
    SelectAll();
    SendMessageW(EditWindow(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
}

void DeleteText() {
    SelectAll();
    SendMessageW(EditWindow(), WM_CHAR, VK_BACK, 1);
}

void PressKey(HWND window, UINT key, UINT modifier) {
    if (modifier) HoldKey(modifier, true);
    HoldKey(key, true);
    PostMessageW(window, WM_KEYDOWN, key, 1);
    HandleWaitingMessages();
    HoldKey(key, false);
    // The two top bits say that the key was down before and is now going up.
    PostMessageW(window, WM_KEYUP, key, 1 | 0xc0000000);
    HandleWaitingMessages();
    if (modifier) HoldKey(modifier, false);
}

void PressKeyOnScrollBar(ScrollBarKey key) {
    constexpr UINT VirtualKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END};
    SetFocus(Window(*Form1->ScrollBar1));
    // The key's value is the index, so the table must keep the order of ScrollBarKey.
    PressKey(Window(*Form1->ScrollBar1), VirtualKeys[static_cast<int>(key)]);
}

void Click(HWND window, POINT at) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    // Posted before the press is sent, because a control that tracks the mouse would not return
    // from the press without it.
    PostMessageW(window, WM_LBUTTONUP, 0, where);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    HandleWaitingMessages();
}

void ScrollBarRequest(WORD request, int position) {
    // The position travels in the upper 16 bits of wParam, so larger values are cut.
    SendMessageW(Window(*Form1), WM_HSCROLL, MAKEWPARAM(request, position),
                 reinterpret_cast<LPARAM>(Window(*Form1->ScrollBar1)));
}
