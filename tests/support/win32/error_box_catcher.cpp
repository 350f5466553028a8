#include "tests/support/win32/error_box_catcher.h"

#include "toolkit/win32/string.h"

#include <string>
#include <utility>

namespace {

// The one catcher of the thread, for the hook to find.
ErrorBoxCatcher* current = nullptr;

bool IsDialogBox(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wstring(name) == L"#32770";
}

}  // namespace

ErrorBoxCatcher::ErrorBoxCatcher(std::function<void(HWND box)> reader)
    : reader_(std::move(reader)), hook_(SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId())) {
    current = this;
}

ErrorBoxCatcher::~ErrorBoxCatcher() {
    UnhookWindowsHookEx(hook_);
    current = nullptr;
}

// A box is activated once its controls are made and before its own message
// loop runs; the OK it is sent waits in its queue for that loop. The hook
// hears of more than that: of a box of the thread's again, should it come
// back to the front, and under Wine of another program's box that takes
// the front from the thread's windows. Each of the thread's own boxes is
// caught once, as it first opens, and forgotten as it goes.
LRESULT CALLBACK ErrorBoxCatcher::Hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (current && code == HCBT_ACTIVATE && IsDialogBox(window) &&
        GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
        current->Caught(window);
    if (current && code == HCBT_DESTROYWND) current->open_.erase(window);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ErrorBoxCatcher::Caught(HWND box) {
    if (!open_.insert(box).second) return;
    Box seen{};
    seen.text = WindowText(GetDlgItem(box, TextId));
    seen.caption = WindowText(box);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (_wcsicmp(name, L"Button") == 0) seen.buttons.push_back(WindowText(child));
        const bool icon = _wcsicmp(name, L"Static") == 0 && (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if (icon) seen.stopIcon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == LoadIconW(nullptr, IDI_ERROR);
    }
    seen.owner = GetWindow(box, GW_OWNER);
    seen.ownerDisabled = seen.owner && !IsWindowEnabled(seen.owner);
    boxes_.push_back(seen);
    if (reader_) reader_(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}
