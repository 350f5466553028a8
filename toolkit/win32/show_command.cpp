#include "toolkit/win32/show_command.h"

int StartupShowCommand() {
    STARTUPINFOW startup{};
    startup.cb = sizeof(STARTUPINFOW);
    GetStartupInfoW(&startup);
    return startup.dwFlags & STARTF_USESHOWWINDOW ? startup.wShowWindow : SW_SHOWDEFAULT;
}

int FormShowCommand(int startup) {
    switch (startup) {
    case SW_SHOWMAXIMIZED: return SW_SHOWMAXIMIZED;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: return SW_SHOWMINNOACTIVE;
    default: return SW_SHOWNORMAL;
    }
}
