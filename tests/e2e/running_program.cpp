#include "tests/e2e/running_program.h"

#include "tests/e2e/eventually.h"
#include "tests/e2e/picture_part.h"
#include "tests/support/curve_oracle.h"

#include <algorithm>
#include <cstdlib>

std::string RunningProgramTest::programPath_;
std::string RunningProgramTest::wine_;

namespace {

constexpr const char* MainWindowTitle = "Curvas de Hilbert";
// The error box's title: the executable's name.
constexpr const char* ErrorBoxTitle = "hilbert";

// wine-run's exit code when the program crashed, or made a fault that Wine ignored.
constexpr int ProgramFaulted = 70;

// Narrower than the client area at start-up, even beside a vertical scroll bar.
constexpr int MenuBarProbeWidth = 256;

// The menu bar spans the top of the window and is not white; the picture
// under it starts with a white row at low levels, whatever the width.
std::optional<int> FirstWhiteRow(const TBitmap& window, int width) {
    for (int row = 0; row < window.Height(); ++row) {
        const TBitmap::Pixel* pixels = window.ScanLine(row);
        if (std::all_of(pixels, pixels + width, [](TBitmap::Pixel pixel) { return pixel == TBitmap::White; }))
            return row;
    }
    return std::nullopt;
}

// Wine's menu bar is as white as the picture: there the picture itself marks
// where the client area starts, at the left edge.
std::optional<int> PictureTop(const TBitmap& window, const TBitmap& picture) {
    const std::optional<TPoint> place = Find(window, picture);
    return place && place->X == 0 ? std::optional<int>(place->Y) : std::nullopt;
}

}  // namespace

void RunningProgramTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(AwaitMainWindow());
    ASSERT_NO_FATAL_FAILURE(MeasureMenuBar());
    // Wine leaves the focus to a window manager, and there is none here:
    // the test gives it, as one would to a new window.
    if (UnderWine()) x_->GiveFocus(main_);
    ASSERT_TRUE(Eventually([this] { return x_->FocusWindow() == main_; })) << "the main window has no keyboard focus";
}

void RunningProgramTest::TearDown() {
    if (!UnderWine() || !program_) return;
    program_->Stop();
    EXPECT_NE(program_->WaitForExit(PatientTimeout), ProgramFaulted) << "a crash, or a fault in a window procedure";
}

void RunningProgramTest::StartProgram(const std::vector<std::string>& showOptions) {
    ASSERT_FALSE(programPath_.empty()) << "usage: hilbert_e2e_test <path of the hilbert program>";
    server_ = std::make_unique<Xvfb>();
    x_ = std::make_unique<XSession>(server_->DisplayName());
    std::vector<std::string> environment = {"DISPLAY=" + server_->DisplayName(), "QT_QPA_PLATFORM=xcb"};
    environment.insert(environment.end(), programEnvironment_.begin(), programEnvironment_.end());
    if (!UnderWine()) {
        program_ = std::make_unique<ChildProcess>(programPath_, std::vector<std::string>{}, environment);
        return;
    }
    ASSERT_NE(std::getenv("WINEPREFIX"), nullptr) << "WINEPREFIX must name a Wine prefix (scripts/wine-session makes one)";
    environment.push_back("WINEDEBUG=-all");
    // start /wait runs as long as the program and ends with its exit code.
    std::vector<std::string> arguments = {"start", "/wait"};
    arguments.insert(arguments.end(), showOptions.begin(), showOptions.end());
    arguments.insert(arguments.end(), {"/unix", programPath_});
    program_ = std::make_unique<ChildProcess>(wine_, arguments, environment);
}

void RunningProgramTest::AwaitMainWindow() {
    const std::optional<XWindow> main = AwaitWindow(MainWindowTitle);
    ASSERT_TRUE(main) << "no window titled " << MainWindowTitle;
    main_ = *main;
}

void RunningProgramTest::MeasureMenuBar(int clientWidth) {
    // Under Wine, the whole row of the picture that shows, which holds some
    // of the curve at level 1 whatever the width.
    const int probeWidth = UnderWine() ? std::min(clientWidth, pictureSize_) : MenuBarProbeWidth;
    const std::unique_ptr<TBitmap> picture =
        UnderWine() ? TopLeft(*ExpectedPicture(1, clientWidth, pictureSize_, pictureSize_), probeWidth, pictureSize_)
                    : nullptr;
    ASSERT_TRUE(Eventually([&] {
        const std::optional<WindowGeometry> geometry = x_->Geometry(main_);
        if (!geometry) return false;
        const std::unique_ptr<TBitmap> window = x_->Capture(main_, 0, 0, probeWidth, geometry->height);
        std::optional<int> pictureTop;
        if (window) pictureTop = picture ? PictureTop(*window, *picture) : FirstWhiteRow(*window, probeWidth);
        menuBarHeight_ = pictureTop.value_or(0);
        return menuBarHeight_ > 0;
    })) << "no menu bar over a picture";
}

void RunningProgramTest::ClickClient(int x, int y) { x_->Click(main_, x, menuBarHeight_ + y); }

std::unique_ptr<TBitmap> RunningProgramTest::CapturePicture(int width, int height) {
    return x_->Capture(main_, 0, menuBarHeight_, width, height);
}

std::unique_ptr<TBitmap> RunningProgramTest::CaptureWindow() {
    const std::optional<WindowGeometry> geometry = x_->Geometry(main_);
    return geometry ? x_->Capture(main_, 0, 0, geometry->width, geometry->height) : nullptr;
}

std::string RunningProgramTest::AwaitPicture(int level, int clientWidth, int clientHeight) {
    const int shownWidth = std::min(clientWidth, pictureSize_);
    const int shownHeight = std::min(clientHeight, pictureSize_);
    const std::unique_ptr<TBitmap> expected =
        TopLeft(*ExpectedPicture(level, clientWidth, pictureSize_, pictureSize_), shownWidth, shownHeight);
    std::string difference;
    Eventually([&] {
        const std::unique_ptr<TBitmap> shown = CapturePicture(shownWidth, shownHeight);
        difference = shown ? PictureDifference(*shown, *expected) : "the picture is not on view";
        return difference.empty();
    });
    return difference;
}

std::optional<int> RunningProgramTest::RunBesideUnderWine(const std::string& exe,
                                                          const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {exe};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess beside(wine_, command, {"DISPLAY=" + server_->DisplayName(), "WINEDEBUG=-all"});
    return beside.WaitForExit(PatientTimeout);
}

std::optional<XWindow> RunningProgramTest::AwaitWindow(const std::string& title) {
    std::optional<XWindow> window;
    Eventually([&] { return (window = x_->FindWindow(title)).has_value(); });
    return window;
}

bool RunningProgramTest::AwaitGone(XWindow window) {
    return Eventually([&] { return !x_->OnView(window); });
}

std::optional<XWindow> RunningProgramTest::AwaitErrorBox() {
    const std::optional<XWindow> box = AwaitWindow(ErrorBoxTitle);
    if (!box) return std::nullopt;
    if (UnderWine()) x_->GiveFocus(*box);
    if (!Eventually([&] { return x_->FocusWindow() == box; })) return std::nullopt;
    return box;
}

bool RunningProgramTest::RefocusMainWindow() {
    x_->GiveFocus(main_);
    return Eventually([this] { return x_->FocusWindow() == main_; });
}
