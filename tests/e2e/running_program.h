#pragma once

#include "tests/e2e/child_process.h"
#include "tests/e2e/x_session.h"
#include "tests/e2e/xvfb.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The program under test, started for each test on an X server of its own,
// its main window on view with the keyboard focus: the Linux build, or the
// Windows build under Wine, which needs a prefix in WINEPREFIX.
class RunningProgramTest : public ::testing::Test {
public:
    // The program's path, from the command line.
    static void UseProgram(std::string path) { programPath_ = std::move(path); }
    // The Windows build, hilbert.exe, run by this Wine loader.
    static void UseWindowsProgram(std::string wine, std::string exe) {
        wine_ = std::move(wine);
        programPath_ = std::move(exe);
    }
    static const std::string& ProgramPath() { return programPath_; }
    static bool UnderWine() { return !wine_.empty(); }

protected:
    static constexpr int PictureSize = 512;
    static constexpr int InitialClientWidth = 526;
    static constexpr int InitialClientHeight = 552;
    // The control row, in client coordinates: the scroll bar spans x 144..512
    // at y 512..536, with an arrow button at each end.
    static constexpr int ControlRowY = 524;
    static constexpr int LeftArrowX = 148;
    static constexpr int RightArrowX = 507;

    void SetUp() override;
    // Under Wine, fails the test if the program crashed or made a fault that
    // Wine ignored, which wine-run tells by its exit code once stopped.
    void TearDown() override;

    // The steps of SetUp. Under Wine, `showOptions` go to Wine's start
    // command, e.g. "/max": the program then gets them as its show command.
    void StartProgram(const std::vector<std::string>& showOptions = {});
    void AwaitMainWindow();
    // Finds where the client area starts: under the menu bar, over the
    // level-1 picture for this client width.
    void MeasureMenuBar(int clientWidth = InitialClientWidth);

    // Set before SetUp: NAME=value entries the program starts with besides
    // its display, and the size of its picture in screen pixels.
    std::vector<std::string> programEnvironment_;
    int pictureSize_ = PictureSize;

    // In client coordinates, which start under the menu bar.
    void ClickClient(int x, int y);
    // The top left of the picture as the screen shows it; nothing while it
    // is not on view.
    std::unique_ptr<TBitmap> CapturePicture(int width, int height);
    // The whole window, menu bar included; nothing while it is not on view.
    std::unique_ptr<TBitmap> CaptureWindow();
    // Empty once the picture on the screen is the curve of this level laid
    // out for this client width, else what still differed when the time was
    // up. Of a client area smaller than the picture, only what shows counts.
    std::string AwaitPicture(int level, int clientWidth = InitialClientWidth, int clientHeight = PictureSize);
    // Runs another Windows program beside the one under test, in its Wine
    // prefix and on its display; its exit code, nothing if it ran too long.
    std::optional<int> RunBesideUnderWine(const std::string& exe, const std::vector<std::string>& arguments);
    // A window on view with this title, once there is one.
    std::optional<XWindow> AwaitWindow(const std::string& title);
    bool AwaitGone(XWindow window);
    // The error box, once it shows with the keyboard focus, which Wine leaves
    // to a window manager to give; nothing if it never does.
    std::optional<XWindow> AwaitErrorBox();
    // What a window manager does once a box over the main window has gone:
    // gives the main window the focus again. True once it has it.
    bool RefocusMainWindow();

    std::unique_ptr<Xvfb> server_;
    std::unique_ptr<XSession> x_;
    std::unique_ptr<ChildProcess> program_;
    XWindow main_ = 0;
    int menuBarHeight_ = 0;

private:
    static std::string programPath_;
    static std::string wine_;
};
