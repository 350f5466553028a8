// What the package test does to the installer from inside Wine, as a user
// or another program would:
//   installer_driver answer TITLE TEXT [BUTTON]
//     waits up to 60 s (as long as the test waits for the program's own
//     window on a busy machine) for a window whose title begins with
//     TITLE and that shows TEXT, writes out every text it shows, one a line (and
//     for a picture "picture WIDTH x HEIGHT", its size on the screen), and
//     presses its button BUTTON if given (a dialog item id: 1 Next,
//     2 Cancel, 4 Retry);
//   installer_driver hold FILE RELEASE
//     keeps FILE open, shared with no one, until the file RELEASE is
//     there, writing "holding" once it has it.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    std::string utf8(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

struct Search {
    const wchar_t* title;
    const wchar_t* text;
    HWND found = nullptr;
    std::vector<std::wstring> texts;
};

// A picture control shows no text: its size on the screen stands for it.
std::wstring PictureSize(HWND child) {
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    if (lstrcmpiW(kind, L"Static") != 0 || (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP) return {};
    RECT bounds;
    GetWindowRect(child, &bounds);
    return L"picture " + std::to_wstring(bounds.right - bounds.left) + L" x " + std::to_wstring(bounds.bottom - bounds.top);
}

BOOL CALLBACK KeepText(HWND child, LPARAM search) {
    if (!IsWindowVisible(child)) return TRUE;
    const std::wstring picture = PictureSize(child);
    reinterpret_cast<Search*>(search)->texts.push_back(picture.empty() ? WindowText(child) : picture);
    return TRUE;
}

BOOL CALLBACK Examine(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    // A wizard adds the page's name to its title.
    if (!IsWindowVisible(window) || WindowText(window).rfind(search.title, 0) != 0) return TRUE;
    search.texts.clear();
    EnumChildWindows(window, KeepText, parameter);
    for (const std::wstring& text : search.texts)
        if (text.find(search.text) != std::wstring::npos) {
            search.found = window;
            return FALSE;
        }
    return TRUE;
}

int Answer(const wchar_t* title, const wchar_t* text, int button) {
    Search search{title, text, nullptr, {}};
    for (DWORD start = GetTickCount(); !search.found; Sleep(50)) {
        if (GetTickCount() - start > 60000) {
            std::fprintf(stderr, "installer_driver: no window \"%s...\" shows \"%s\"\n", Utf8(title).c_str(), Utf8(text).c_str());
            return 1;
        }
        EnumWindows(Examine, reinterpret_cast<LPARAM>(&search));
    }
    for (const std::wstring& shown : search.texts) std::printf("%s\n", Utf8(shown).c_str());
    std::fflush(stdout);
    if (!button) return 0;
    HWND item = GetDlgItem(search.found, button);
    PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(item));
    return 0;
}

int Hold(const wchar_t* path, const wchar_t* release) {
    HANDLE file = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "installer_driver: cannot open %s: error %lu\n", Utf8(path).c_str(), GetLastError());
        return 1;
    }
    std::printf("holding\n");
    std::fflush(stdout);
    while (GetFileAttributesW(release) == INVALID_FILE_ATTRIBUTES) Sleep(50);
    CloseHandle(file);
    return 0;
}

}  // namespace

int main() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring command = count > 1 ? arguments[1] : L"";
    if (command == L"answer" && (count == 4 || count == 5))
        return Answer(arguments[2], arguments[3], count == 5 ? _wtoi(arguments[4]) : 0);
    if (command == L"hold" && count == 4) return Hold(arguments[2], arguments[3]);
    std::fprintf(stderr, "usage: installer_driver answer TITLE TEXT [BUTTON] | hold FILE RELEASE\n");
    return 2;
}
