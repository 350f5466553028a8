#include "tests/e2e/eventually.h"
#include "tests/e2e/running_program.h"

namespace {

// Over the menu bar's first entry, "File".
constexpr int FileMenuX = 12;

using ExitTest = RunningProgramTest;

// With the mouse; with the keyboard, F10, Down and Return, it is a row of
// keyboard_cases.txt.
TEST_F(ExitTest, FileExitWithTheMouseEndsTheProgramWithCodeZero) {
    x_->Click(main_, FileMenuX, menuBarHeight_ / 2);
    std::optional<XWindow> menu;
    ASSERT_TRUE(Eventually([&] { return (menu = x_->FindPopup()).has_value(); })) << "the File menu did not open";
    const std::optional<WindowGeometry> geometry = x_->Geometry(*menu);
    ASSERT_TRUE(geometry);
    // "Exit" is the menu's only entry.
    x_->Click(*menu, geometry->width / 2, geometry->height / 2);
    EXPECT_EQ(program_->WaitForExit(PatientTimeout), 0);
}

// The close box, as the window manager that frames the window tells of it.
TEST_F(ExitTest, TheWindowManagersCloseRequestEndsTheProgramWithCodeZero) {
    x_->RequestClose(main_);
    EXPECT_EQ(program_->WaitForExit(PatientTimeout), 0);
}

}  // namespace
