#include "tests/e2e/eventually.h"
#include "tests/e2e/running_program_test.h"

#include <csignal>
#include <cstring>

namespace {

// Over the menu bar's first entry, "File".
constexpr int FileMenuX = 12;

using ExitTest = RunningProgramTest;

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

TEST_F(ExitTest, TheWindowManagersCloseRequestEndsTheProgramWithCodeZero) {
    x_->RequestClose(main_);
    EXPECT_EQ(program_->WaitForExit(PatientTimeout), 0);
}

// Logging out, systemctl and kill send SIGTERM; Ctrl+C in a terminal, SIGINT.
class SignalExitTest : public RunningProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalExitTest, EndsTheProgramWithCodeZero) {
    ASSERT_EQ(kill(program_->Pid(), GetParam()), 0);
    EXPECT_EQ(program_->WaitForExit(PatientTimeout), 0);
}

INSTANTIATE_TEST_SUITE_P(TerminationSignals, SignalExitTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& signal) { return std::string(sigabbrev_np(signal.param)); });

}  // namespace
