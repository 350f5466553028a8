/*
 * Tests how the program starts and ends, at two levels. The first tests work inside this process:
 * they check the mapping of show commands, the first drawing of a form started minimised, and the
 * quit posted on closing. ProgramTest instead launches the real executable with a given show
 * command, finds its window, and on teardown closes it and demands exit code 0. Its tests call
 * Start first, as that fills in the process and window the rest relies on.
 */
#include "tests/support/curve_oracle.h"
#include "tests/support/win32/main_window_bounds.h"
#include "tests/support/win32/window_messages.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/show_command.h"
#include "window/main_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The quit the message loop would take next, if one is waiting.
std::optional<WPARAM> QuitPosted() {
    MSG message;
    // Taking the quit off the queue keeps it from being counted again for the next way of closing.
    if (!PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return std::nullopt;
    return message.wParam;
}

TEST(FormShowCommand, MaximisesOrMinimisesAsTheProcessWasStarted) {
    // A plain minimised start becomes the variant that does not activate, while the default and
    // hidden commands both give a normal window.
    const struct {
        int startup;
        int shown;
    } cases[] = {{SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED}, {SW_SHOWMINNOACTIVE, SW_SHOWMINNOACTIVE},
                 {SW_SHOWMINIMIZED, SW_SHOWMINNOACTIVE}, {SW_SHOWNORMAL, SW_SHOWNORMAL},
                 {SW_SHOWDEFAULT, SW_SHOWNORMAL}, {SW_HIDE, SW_SHOWNORMAL}};
    for (const auto& c : cases) EXPECT_EQ(FormShowCommand(c.startup), c.shown) << c.startup;
}

// Started minimised, the form is not seen and draws nothing until it is restored.
TEST(StartedMinimised, TheFirstDrawingComesWhenTheFormIsRestored) {
    // Level 0 is what the picture is compared with while minimised; restoring must bring it to
    // level 1.
    Level = 0;
    TForm1 form;
    Form1 = &form;
    form.Complete();
    ShowWindow(Window(form), FormShowCommand(SW_SHOWMINNOACTIVE));
    HandleWaitingMessages();
    EXPECT_TRUE(IsIconic(Window(form)));
    EXPECT_EQ(PictureDifference(form.Image1->Bitmap(), *ExpectedPicture(0, 526)), "") << "drawn while minimised";
    ShowWindow(Window(form), SW_RESTORE);
    // No messages are handled in between, so the drawing must have happened within ShowWindow
    // itself.
    EXPECT_EQ(PictureDifference(form.Image1->Bitmap(), *ExpectedPicture(1, 526)), "");
    Form1 = nullptr;
}

// Both ways of closing the main form post the quit, with exit code 0.
TEST(MainForm, ExitAndTheCloseCommandEndTheMessageLoop) {
    Application->CreateForm(Form1);
    const HWND window = Window(*Form1);
    ShowWindow(window, SW_SHOWNORMAL);
    const HMENU file = GetSubMenu(GetMenu(window), 0);
    const struct {
        const char* how;
        UINT message;
        WPARAM wParam;
    } closings[] = {{"File, Exit", WM_COMMAND, GetMenuItemID(file, 0)}, {"close command", WM_SYSCOMMAND, SC_CLOSE}};
    for (const auto& closing : closings) {
        SendMessageW(window, closing.message, closing.wParam, 0);
        EXPECT_EQ(QuitPosted(), std::optional<WPARAM>(0)) << closing.how;
        EXPECT_FALSE(IsWindowVisible(window)) << closing.how;
        // Closing only hides the window, so the same one is shown again for the next way of
        // closing.
        ShowWindow(window, SW_SHOWNORMAL);
    }
}

// The program itself, started as a shell or a shortcut starts it.
class ProgramTest : public ::testing::Test {
protected:
    void Start(WORD showCommand) {
        const char* path = std::getenv("HILBERT_EXE");
        ASSERT_NE(path, nullptr) << "HILBERT_EXE names the program";
        // Wine maps drive Z: to the Unix root by default, so an absolute path /opt/app becomes
        // Z:\opt\app.
        std::wstring command = L"Z:";
        for (const char* c = path; *c; ++c) command += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // Without this flag the new process would ignore wShowWindow.
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = showCommand;
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process_));
        // Wine may find the program idle before its window shows: wait for the window itself.
        ASSERT_EQ(WaitForInputIdle(process_.hProcess, 30000), 0u);
        // The unsigned subtraction stays right even if the tick count wraps to zero during the
        // wait.
        for (const DWORD start = GetTickCount(); GetTickCount() - start < 30000; Sleep(20)) {
            window_ = ProgramWindow();
            if (window_ && IsWindowVisible(window_)) break;
        }
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(IsWindowVisible(window_));
    }

    void TearDown() override {
        // With no process handle, nothing was started and there is nothing to close.
        if (!process_.hProcess) return;
        PostMessageW(window_, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForSingleObject(process_.hProcess, 30000), WAIT_OBJECT_0);
        // Starts as a failure, so an exit code that could not be read does not pass for 0.
        DWORD exitCode = 1;
        GetExitCodeProcess(process_.hProcess, &exitCode);
        EXPECT_EQ(exitCode, 0u);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    HWND ProgramWindow() const {
        // Another running copy may have a window of the same class, so the search goes on until
        // the owning process matches.
        for (HWND window = FindWindowW(L"HilbertForm", nullptr); window;
             window = FindWindowExW(nullptr, window, L"HilbertForm", nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == process_.dwProcessId) return window;
        }
        return nullptr;
    }

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

TEST_F(ProgramTest, StartedNormallyShowsAtItsLayoutBoundsAndClosesWithExitCodeZero) {
    Start(SW_SHOWNORMAL);
    EXPECT_TRUE(IsWindowVisible(window_));
    EXPECT_FALSE(IsZoomed(window_) || IsIconic(window_));
    ExpectMainWindowAtLayoutBounds(window_);
}

TEST_F(ProgramTest, StartedMaximisedShowsMaximised) {
    Start(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(window_));
}

TEST_F(ProgramTest, StartedWithShowCommandSevenStaysMinimised) {
    Start(SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(IsIconic(window_));
}

}  // namespace
