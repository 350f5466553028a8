#pragma once

#include "toolkit/system/string.h"

#include <windows.h>

#include <string>

// Registers a window class of the program's under the name it was given,
// with the arrow cursor, the dialog background and the icon, if one is named
// among the program's resources. Returns the name to create windows of the
// class by, empty if it could not be registered.
std::wstring RegisterWindowClass(const String& name, WNDPROC procedure, const String& iconResource = {});
