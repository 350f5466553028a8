#pragma once

#include "toolkit/system/string.h"

#include <windows.h>

#include <string>

// The Win32 wide strings are UTF-16 too: these copy, unchanged.
std::wstring ToWide(const String& text);
String FromWide(const wchar_t* text, std::size_t length);
String FromWide(const std::wstring& text);
// The whole text of a window.
String WindowText(HWND window);
