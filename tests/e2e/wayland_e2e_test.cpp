#include "tests/e2e/eventually.h"
#include "tests/e2e/picture_part.h"
#include "tests/e2e/running_program.h"
#include "tests/e2e/screenshot.h"
#include "tests/e2e/weston.h"
#include "tests/support/curve_oracle.h"

namespace {

constexpr int InitialClientWidth = 526;

// The program on Qt's own Wayland platform, in a compositor of its own.
class WaylandTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Weston::Available())
            GTEST_SKIP() << "weston is not installed, so there is no Wayland compositor to run the program in";
        ASSERT_FALSE(RunningProgramTest::ProgramPath().empty())
            << "usage: hilbert_e2e_test <path of the hilbert program>";
        compositor_ = std::make_unique<Weston>();
        std::vector<std::string> environment = compositor_->ClientEnvironment();
        // Wayland only: no X server to fall back on.
        environment.insert(environment.end(), {"QT_QPA_PLATFORM=wayland", "DISPLAY="});
        program_ = std::make_unique<ChildProcess>(RunningProgramTest::ProgramPath(), std::vector<std::string>{},
                                                  environment);
    }

    // Whether the compositor's output shows the picture somewhere, whole;
    // `screen` keeps the last shot.
    bool OnScreen(const TBitmap& picture) {
        screen_ = compositor_->Screenshot();
        return screen_ && Find(*screen_, picture).has_value();
    }

    std::unique_ptr<Weston> compositor_;
    std::unique_ptr<ChildProcess> program_;
    std::unique_ptr<TBitmap> screen_;
};

// No seat of a headless compositor can press the close button, so the
// program is asked to end the way a session ends it: SIGTERM, which closes
// its window as the close button would, the compositor running on.
TEST_F(WaylandTest, ShowsTheLevelOneCurveRunsOnAndEndsOnSigterm) {
    const std::unique_ptr<TBitmap> picture = ExpectedPicture(1, InitialClientWidth);
    ASSERT_TRUE(Eventually([&] { return !program_->Running() || OnScreen(*picture); }))
        << "the level 1 picture never showed";
    ASSERT_TRUE(program_->Running()) << "the program ended with code " << program_->WaitForExit(PatientTimeout).value();
    RecordProperty("screenshot", SaveScreenshot(*screen_, "wayland-level1"));

    program_->Stop();
    EXPECT_EQ(program_->WaitForExit(PatientTimeout), 0);
    EXPECT_TRUE(Eventually([&] { return !OnScreen(*picture); })) << "the window stayed once the program had ended";
    EXPECT_TRUE(compositor_->Running());
}

}  // namespace
