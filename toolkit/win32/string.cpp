#include "toolkit/win32/string.h"

std::wstring ToWide(const String& text) { return {text.begin(), text.end()}; }

String FromWide(const wchar_t* text, std::size_t length) { return {text, text + length}; }
String FromWide(const std::wstring& text) { return FromWide(text.data(), text.size()); }

String WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return FromWide(text);
}

String LowerCase(const String& text) {
    std::wstring wide = ToWide(text);
    if (!wide.empty()) CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return FromWide(wide);
}
