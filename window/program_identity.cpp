#include "window/program_identity.h"

// The desktop entry is named by the build, which installs it.
const TProgramIdentity ProgramIdentity{
    .DesktopEntry = u"" HILBERT_APP_ID,
    .IconResource = u"MAINICON",
    .FormWindowClass = u"HilbertForm",
    .ImageWindowClass = u"HilbertImage",
};
