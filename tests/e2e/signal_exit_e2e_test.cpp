#include "tests/e2e/eventually.h"
#include "tests/e2e/running_program.h"

#include <csignal>
#include <cstring>

namespace {

// Logging out, systemctl and kill send SIGTERM; Ctrl+C in a terminal, SIGINT.
class SignalExitTest : public RunningProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalExitTest, EndsTheProgramWithCodeZero) {
    ASSERT_EQ(kill(program_->Pid(), GetParam()), 0);
    EXPECT_EQ(program_->WaitForExit(PatientTimeout), 0);
}

INSTANTIATE_TEST_SUITE_P(TerminationSignals, SignalExitTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& signal) { return std::string(sigabbrev_np(signal.param)); });

}  // namespace
