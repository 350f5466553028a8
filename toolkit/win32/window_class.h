#pragma once

#include "toolkit/system/string.h"

#include <windows.h>

#include <string>

// The window class of this name, registered by the first window that asks
// for it, with the arrow cursor, the dialog background and the program's
// icon, if one is named among its resources; the name `unnamed` where the
// program gave none. Returns the name to create windows of the class by,
// empty if it could not be registered.
std::wstring WindowClass(const String& name, const wchar_t* unnamed, WNDPROC procedure, const String& iconResource = {});
