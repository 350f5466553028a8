#include "toolkit/win32/window_class.h"

#include "toolkit/win32/string.h"

std::wstring WindowClass(const String& name, const wchar_t* unnamed, WNDPROC procedure, const String& iconResource) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    std::wstring className = name.empty() ? std::wstring(unnamed) : ToWide(name);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(WNDCLASSEXW);
    if (GetClassInfoExW(instance, className.c_str(), &windowClass)) return className;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    // The class's icons are those of the system's density; a form shows its own for the density it stands at.
    if (!iconResource.empty()) {
        const std::wstring icon = ToWide(iconResource);
        windowClass.hIcon = LoadIconW(instance, icon.c_str());
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, icon.c_str(), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                            GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    }
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className.c_str();
    if (!RegisterClassExW(&windowClass)) className.clear();
    return className;
}
