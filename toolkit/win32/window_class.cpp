#include "toolkit/win32/window_class.h"

#include "toolkit/win32/string.h"

std::wstring RegisterWindowClass(const String& name, WNDPROC procedure, const String& iconResource) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    std::wstring className = ToWide(name);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(WNDCLASSEXW);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    if (!iconResource.empty()) windowClass.hIcon = LoadIconW(instance, ToWide(iconResource).c_str());
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className.c_str();
    if (!RegisterClassExW(&windowClass)) className.clear();
    return className;
}
