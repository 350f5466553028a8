#include "tests/e2e/eventually.h"
#include "tests/e2e/running_program.h"

#include <X11/keysym.h>

namespace {

// Alt+F4 closes a window on Windows whatever the program; on Linux it is the
// window manager's, not the program's.
using CloseKeyTest = RunningProgramTest;

TEST_F(CloseKeyTest, AltF4EndsTheProgramWithCodeZero) {
    x_->TapKey(XK_F4, XK_Alt_L);
    EXPECT_EQ(program_->WaitForExit(PatientTimeout), 0);
}

}  // namespace
