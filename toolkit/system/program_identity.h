#pragma once

#include "toolkit/system/string.h"

// Who the program is to the system it runs on. The toolkit knows none of it
// itself: the program hands it over as its application starts.
struct TProgramIdentity {
    // Its desktop entry's name without ".desktop", by which Linux desktops
    // match its windows to the installed entry; on Wayland the only way.
    String DesktopEntry;
    // The name its icon has among its resources.
    String IconResource;
    // The names of the window classes of its forms and its pictures on
    // Windows, by which other programs, such as its installer, find it running.
    String FormWindowClass;
    String ImageWindowClass;
};

// The identity that the platform's windows take, below the application
// that registers its own for as long as it lives (TApplication), as it
// registers where exceptions go (system/delivery.h). With none registered,
// the identity is empty, and the platform names its windows by itself.
void SetProgramIdentity(const TProgramIdentity* identity);
const TProgramIdentity& RegisteredProgramIdentity();
