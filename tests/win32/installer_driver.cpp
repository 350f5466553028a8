// What the package test does to the installer from inside Wine, as a user
// or another program would:
//   installer_driver answer TITLE TEXT [BUTTON]
//     waits up to 60 s (as long as the test waits for the program's own
//     window on a busy machine) for a window whose title begins with
//     TITLE and that shows TEXT, writes out every text it shows, one a line (and
//     for a picture "picture WIDTH x HEIGHT", its size on the screen), and
//     presses its button BUTTON if given (a dialog item id: 1 Next,
//     2 Cancel, 4 Retry);
//   installer_driver look TITLE TEXT PICTURE SHOT
//     waits as answer does, writes what the window shows on the screen to
//     the BMP file SHOT, and says where its picture stands in its client
//     area, "picture WIDTH x HEIGHT at X, Y", and, if it is as large as the
//     BMP file PICTURE, how many pixels the screen shows otherwise than
//     PICTURE where its page leaves it on view, and how many pixels of
//     PICTURE's drawing, all but its background, lie hidden;
//   installer_driver hold FILE RELEASE
//     keeps FILE open, shared with no one, until the file RELEASE is
//     there, writing "holding" once it has it.
#include "tests/win32/icon_resources.h"

#include <windows.h>

#include <cstdint>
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

// The window TITLE that shows TEXT, once there is one; null after 60 s.
HWND Await(Search& search) {
    for (DWORD start = GetTickCount(); !search.found; Sleep(50)) {
        if (GetTickCount() - start > 60000) {
            std::fprintf(stderr, "installer_driver: no window \"%s...\" shows \"%s\"\n", Utf8(search.title).c_str(),
                         Utf8(search.text).c_str());
            return nullptr;
        }
        EnumWindows(Examine, reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
}

int Answer(const wchar_t* title, const wchar_t* text, int button) {
    Search search{title, text, nullptr, {}};
    if (!Await(search)) return 1;
    for (const std::wstring& shown : search.texts) std::printf("%s\n", Utf8(shown).c_str());
    std::fflush(stdout);
    if (!button) return 0;
    HWND item = GetDlgItem(search.found, button);
    PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(item));
    return 0;
}

// What the screen shows in a rectangle of it.
Picture OnScreen(const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP copy = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previous = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    SelectObject(memory, previous);
    Picture shown = BitmapPicture(copy, width, height);
    DeleteObject(copy);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return shown;
}

Picture Load(const wchar_t* path) {
    const auto bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap) return {};
    BITMAP described{};
    GetObjectW(bitmap, sizeof described, &described);
    Picture picture = BitmapPicture(bitmap, described.bmWidth, described.bmHeight);
    DeleteObject(bitmap);
    return picture;
}

bool Save(const Picture& picture, const wchar_t* path) {
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = picture.width;
    info.biHeight = -picture.height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    const DWORD bytes = static_cast<DWORD>(picture.pixels.size() * sizeof(std::uint32_t));
    BITMAPFILEHEADER header{};
    header.bfType = 0x4d42;
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + bytes;
    FILE* file = _wfopen(path, L"wb");
    if (!file) return false;
    const bool written = std::fwrite(&header, sizeof header, 1, file) == 1 && std::fwrite(&info, sizeof info, 1, file) == 1 &&
                         std::fwrite(picture.pixels.data(), bytes, 1, file) == 1;
    return std::fclose(file) == 0 && written;
}

BOOL CALLBACK KeepPicture(HWND child, LPARAM picture) {
    if (!IsWindowVisible(child) || PictureSize(child).empty()) return TRUE;
    *reinterpret_cast<HWND*>(picture) = child;
    return FALSE;
}

int Look(const wchar_t* title, const wchar_t* text, const wchar_t* picturePath, const wchar_t* shotPath) {
    Search search{title, text, nullptr, {}};
    const HWND window = Await(search);
    if (!window) return 1;
    // What the window has yet to paint, painted before it is looked at.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    HWND picture = nullptr;
    EnumChildWindows(window, KeepPicture, reinterpret_cast<LPARAM>(&picture));
    RECT outer;
    GetWindowRect(window, &outer);
    if (!Save(OnScreen(outer), shotPath)) {
        std::fprintf(stderr, "installer_driver: cannot write %s\n", Utf8(shotPath).c_str());
        return 1;
    }
    if (!picture) {
        std::printf("no picture\n");
        return 0;
    }
    // What its page leaves of it on view; the rest of it ought to be its background.
    RECT bounds, page;
    GetWindowRect(picture, &bounds);
    GetClientRect(GetParent(picture), &page);
    MapWindowPoints(GetParent(picture), nullptr, reinterpret_cast<POINT*>(&page), 2);
    RECT visible;
    IntersectRect(&visible, &bounds, &page);
    POINT corner{bounds.left, bounds.top};
    ScreenToClient(window, &corner);
    const Picture shown = OnScreen(visible), expected = Load(picturePath);
    std::printf("picture %ld x %ld at %ld, %ld\n", bounds.right - bounds.left, bounds.bottom - bounds.top, corner.x,
                corner.y);
    if (bounds.right - bounds.left != expected.width || bounds.bottom - bounds.top != expected.height) {
        std::printf("not the %d x %d of the picture\n", expected.width, expected.height);
        return 0;
    }
    std::size_t otherwise = 0, hidden = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            const std::uint32_t made = expected.pixels[static_cast<std::size_t>(y * expected.width + x)];
            const POINT at{bounds.left + x, bounds.top + y};
            if (!PtInRect(&visible, at)) hidden += made != expected.pixels[0];
            else
                otherwise += made != shown.pixels[static_cast<std::size_t>((at.y - visible.top) * shown.width + at.x - visible.left)];
        }
    std::printf("%zu pixels shown otherwise than the picture\n%zu pixels of its drawing hidden\n", otherwise, hidden);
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
    if (command == L"look" && count == 6) return Look(arguments[2], arguments[3], arguments[4], arguments[5]);
    if (command == L"hold" && count == 4) return Hold(arguments[2], arguments[3]);
    std::fprintf(stderr, "usage: installer_driver answer TITLE TEXT [BUTTON] | look TITLE TEXT PICTURE SHOT | hold FILE RELEASE\n");
    return 2;
}
