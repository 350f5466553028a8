#include "tests/support/caption_ink.h"
#include "tests/support/curve_oracle.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/main_form_layout.h"
#include "tests/support/user_input.h"
#include "tests/support/win32/error_box_catcher.h"
#include "tests/support/win32/main_window_bounds.h"
#include "tests/support/win32/on_screen.h"
#include "tests/support/win32/window_messages.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/screen_scale.h"
#include "toolkit/win32/string.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

std::wstring MenuText(HMENU menu, UINT position) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return text;
}

RECT WindowBounds(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    return bounds;
}

// Where a control's window stands on the form's client area.
RECT ClientBounds(HWND control) {
    RECT bounds = WindowBounds(control);
    MapWindowPoints(nullptr, Window(*Form1), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

// Every control's window where the layout puts it on the client area.
void ExpectControlsWhereTheLayoutPutsThem(const char* situation) {
    for (const ControlLayout& c : MainFormLayout) {
        const RECT bounds = ClientBounds(Window(c.control(*Form1)));
        EXPECT_EQ(bounds.left, c.left) << c.name << ", " << situation;
        EXPECT_EQ(bounds.top, c.top) << c.name << ", " << situation;
        EXPECT_EQ(bounds.right - bounds.left, c.width) << c.name << ", " << situation;
        EXPECT_EQ(bounds.bottom - bounds.top, c.height) << c.name << ", " << situation;
    }
}

bool HasStyle(HWND window, LONG_PTR style) { return (GetWindowLongPtrW(window, GWL_STYLE) & style) == style; }

std::pair<DWORD, DWORD> Selection(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

using FormWindowTest = MainFormTest;

// The frame and the title bar as the pointer finds them: every edge and
// corner resizes the window, and it can be minimised and maximised.
TEST_F(FormWindowTest, IsASizeableTopLevelWindowOfItsOwnClassAtItsLayoutBounds) {
    const HWND window = Window(*Form1);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    EXPECT_STRNE(name, L"#32770");
    EXPECT_EQ(GetParent(window), nullptr);
    const RECT outer = WindowBounds(window);
    const int middleX = (outer.left + outer.right) / 2, middleY = (outer.top + outer.bottom) / 2;
    const struct {
        POINT at;
        LRESULT part;
    } edges[] = {{{outer.left, middleY}, HTLEFT},
                 {{outer.right - 1, middleY}, HTRIGHT},
                 {{middleX, outer.top}, HTTOP},
                 {{middleX, outer.bottom - 1}, HTBOTTOM},
                 {{outer.right - 1, outer.bottom - 1}, HTBOTTOMRIGHT},
                 {{outer.left, outer.top}, HTTOPLEFT}};
    for (const auto& edge : edges)
        EXPECT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(edge.at.x, edge.at.y)), edge.part)
            << edge.at.x << ", " << edge.at.y;
    TITLEBARINFO titleBar{};
    titleBar.cbSize = sizeof titleBar;
    ASSERT_TRUE(GetTitleBarInfo(window, &titleBar));
    constexpr DWORD missing = STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE;
    EXPECT_EQ(titleBar.rgstate[2] & missing, 0u) << "minimise button";
    EXPECT_EQ(titleBar.rgstate[3] & missing, 0u) << "maximise button";
    EXPECT_EQ(WindowText(window), u"Curvas de Hilbert");
    ExpectMainWindowAtLayoutBounds(window);
    // The standard frame: 4 pixels on either side.
    ASSERT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
    EXPECT_EQ(Form1->ClientWidth(), MainFormClientWidth);
}

// Beside the controls the client area shows the face colour of dialogs.
TEST_F(FormWindowTest, ClientAreaBesideTheControlsShowsTheDialogFace) {
    const HWND window = Window(*Form1);
    UpdateWindow(window);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const TBitmap::Pixel expected = 0xff000000u | GetRValue(face) << 16 | GetGValue(face) << 8 | GetBValue(face);
    EXPECT_EQ(OnScreen(window)->PixelAt(MainFormClientWidth - 6, 520), expected);
}

TEST_F(FormWindowTest, HasTheFileMenuWithExitAsAWin32Menu) {
    const HMENU bar = GetMenu(Window(*Form1));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    EXPECT_EQ(MenuText(bar, 0), L"File");
    const HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 1);
    EXPECT_EQ(MenuText(file, 0), L"Exit");
}

// At the layout's density the layout stands as it is, whatever face the
// system gives for the font and whatever its text height.
TEST_F(FormWindowTest, ControlsHaveTheLayoutFontAndTheLayoutBoundsWhateverTheFontMeasures) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Window(*Form1->Edit1), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    EXPECT_STREQ(described.lfFaceName, L"MS Sans Serif");
    ASSERT_EQ(ScreenDotsPerInch(), 96);
    EXPECT_EQ(described.lfHeight, -11);
    EXPECT_EQ(Form1->Scale().TextHeight(), 13);
    ExpectControlsWhereTheLayoutPutsThem("as opened");
}

// The rule with the text height measured as the form measures it: the
// font of a denser screen is taller than 13 pixels, and every control
// grows by the ratio, which a form there would give its controls.
TEST(DensityRule, ControlsGrowWithTheMeasuredTextHeightOfADenserScreen) {
    const TLayoutScale layout(96, 1);
    const HFONT font = CreateFontW(-layout.FontPixelHeight(11) * 144 / 96, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    const int measured = TextHeight(font);
    DeleteObject(font);
    ASSERT_GT(measured, 13);
    const TLayoutScale dense(144, 1, measured);
    EXPECT_EQ(dense.FontPixelHeight(11), 17);
    const auto grown = [measured](int length) { return (length * measured * 2 + 13) / 26; };
    for (const ControlLayout& c : MainFormLayout) {
        const TRect bounds = dense.ControlBounds({c.left, c.top, c.left + c.width, c.top + c.height});
        EXPECT_EQ(bounds.Left, grown(c.left)) << c.name;
        EXPECT_EQ(bounds.Top, grown(c.top)) << c.name;
        EXPECT_EQ(bounds.Right - bounds.Left, grown(c.width)) << c.name;
        EXPECT_EQ(bounds.Bottom - bounds.Top, grown(c.height)) << c.name;
    }
}

// The form's own scroll bars show when the client area is narrower than 513
// or lower than 537 pixels; the controls scroll with them.
TEST_F(FormWindowTest, ScrollBarsShowWhenTheClientAreaIsSmallerThanTheControls) {
    const HWND window = Window(*Form1);
    RECT outer = WindowBounds(window);
    RECT client;
    GetClientRect(window, &client);
    const int frameWidth = outer.right - outer.left - client.right;
    const int frameHeight = outer.bottom - outer.top - client.bottom;
    const struct {
        int clientWidth, clientHeight;
        bool horizontal, vertical;
    } cases[] = {{526, 553, false, false}, {513, 537, false, false}, {512, 600, true, false},
                 {560, 536, false, true},  {400, 400, true, true},
                 // One bar takes the room that makes the other needed.
                 {512, 553, true, true},   {526, 536, true, true}};
    for (const auto& c : cases) {
        ResizeWindow(c.clientWidth + frameWidth, c.clientHeight + frameHeight);
        EXPECT_EQ(HasStyle(window, WS_HSCROLL), c.horizontal) << c.clientWidth << "x" << c.clientHeight;
        EXPECT_EQ(HasStyle(window, WS_VSCROLL), c.vertical) << c.clientWidth << "x" << c.clientHeight;
        const int verticalBar = c.vertical ? GetSystemMetrics(SM_CXVSCROLL) : 0;
        EXPECT_EQ(Form1->ClientWidth(), c.clientWidth - verticalBar) << c.clientWidth << "x" << c.clientHeight;
    }
    SendMessageW(window, WM_HSCROLL, SB_LINERIGHT, 0);
    SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
    const RECT image = ClientBounds(Window(*Form1->Image1));
    EXPECT_LT(image.left, 0);
    EXPECT_LT(image.top, 0);
    // Made large again, the bars go and the controls come back to their places.
    ResizeWindow(534, 599);
    EXPECT_FALSE(HasStyle(window, WS_HSCROLL) || HasStyle(window, WS_VSCROLL));
    ExpectControlsWhereTheLayoutPutsThem("after the form's scroll bars went");
}

// Minimised, the form keeps its client width, so the redraws keep the scale.
TEST_F(FormWindowTest, MinimisedTheClientWidthIsTheRestoredOne) {
    Form1->ScrollBar1->SetPosition(4);
    ShowWindow(Window(*Form1), SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(Window(*Form1)));
    EXPECT_EQ(Form1->ClientWidth(), MainFormClientWidth);
    EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(4, 526)), "");
    ShowWindow(Window(*Form1), SW_RESTORE);
    EXPECT_EQ(Form1->ClientWidth(), MainFormClientWidth);
    EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(4, 526)), "");
    ExpectMainWindowAtLayoutBounds(Window(*Form1));
    ExpectControlsWhereTheLayoutPutsThem("restored");
}

// Native controls, which assistive technology knows: a scroll bar names
// itself by its window text.
TEST_F(FormWindowTest, ControlsAreTheNativeOnes) {
    const struct {
        HWND window;
        const wchar_t* windowClass;
    } controls[] = {{Window(*Form1->Edit1), L"Edit"},
                    {Window(*Form1->Label1), L"Static"},
                    {Window(*Form1->ScrollBar1), L"ScrollBar"}};
    for (const auto& control : controls) {
        wchar_t name[64] = {};
        GetClassNameW(control.window, name, 64);
        EXPECT_EQ(_wcsicmp(name, control.windowClass), 0) << control.windowClass;
    }
    EXPECT_EQ(WindowText(Window(*Form1->Label1)), u"Level");
    EXPECT_EQ(WindowText(Window(*Form1->ScrollBar1)), u"Level");
    EXPECT_EQ(Form1->ScrollBar1->Min(), 1);
    EXPECT_EQ(Form1->ScrollBar1->Max(), 9);
}

// Judged on the columns the edit box leaves uncovered, as its border shows
// over the label's last.
TEST_F(FormWindowTest, LabelShowsItsCaptionCentredAtTheTop) {
    const HWND label = Window(*Form1->Label1);
    UpdateWindow(label);
    const std::unique_ptr<TBitmap> shown = OnScreen(label);
    const int uncovered = std::min(static_cast<int>(ClientBounds(Window(*Form1->Edit1)).left - ClientBounds(label).left),
                                   shown->Width());
    TBitmap box(uncovered, shown->Height());
    for (int y = 0; y < shown->Height(); ++y) std::copy_n(shown->ScanLine(y), uncovered, box.ScanLine(y));
    EXPECT_EQ(CentredAtTheTopFault(box), "");
}

// The edit box scrolls its text rather than refuse what does not fit it.
TEST_F(FormWindowTest, EditBoxTakesATextWiderThanItself) {
    Form1->ScrollBar1->SetPosition(5);
    const String wide = String(40, u'0') + u"5";
    PasteOverSelection(wide);
    EXPECT_EQ(Form1->Edit1->Text(), wide);
    EXPECT_EQ(Level, 5);
}

// At start the edit box has the focus with its text selected; Tab and
// Shift+Tab go between it and the scroll bar, the edit box's text selected
// whenever it comes back; Ctrl+A selects it all.
TEST_F(FormWindowTest, KeyboardGoesBetweenTheEditBoxAndTheScrollBar) {
    const HWND edit = Window(*Form1->Edit1);
    const HWND bar = Window(*Form1->ScrollBar1);
    ASSERT_EQ(GetFocus(), edit);
    EXPECT_EQ(Selection(edit), std::make_pair(0ul, 1ul));
    PressKey(edit, VK_TAB);
    EXPECT_EQ(GetFocus(), bar);
    PressKey(bar, VK_TAB);
    EXPECT_EQ(GetFocus(), edit);
    SendMessageW(edit, EM_SETSEL, 1, 1);
    PressKey(edit, VK_TAB, VK_SHIFT);
    EXPECT_EQ(GetFocus(), bar);
    PressKey(bar, VK_TAB, VK_SHIFT);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Selection(edit), std::make_pair(0ul, 1ul));

    PasteOverSelection(u"01");
    SendMessageW(edit, EM_SETSEL, 2, 2);
    PressKey(edit, 'A', VK_CONTROL);
    EXPECT_EQ(Selection(edit), std::make_pair(0ul, 2ul));
    EXPECT_EQ(Form1->Edit1->Text(), u"01");
}

// The box is modal for the form; once dismissed, the focus is back in the
// edit box and a digit typed there works as before.
TEST_F(FormWindowTest, RejectedTextShowsTheErrorBoxAndTheFocusComesBack) {
    Form1->ScrollBar1->SetPosition(4);
    const HWND edit = Window(*Form1->Edit1);
    ASSERT_EQ(GetFocus(), edit);
    ErrorBoxCatcher catcher;
    TypeOverSelection(u"x");
    HandleWaitingMessages();
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    const ErrorBoxCatcher::Box& box = catcher.Boxes()[0];
    EXPECT_EQ(box.text, u"'x' is not a valid integer value.");
    EXPECT_EQ(box.caption, Application->Title());
    EXPECT_TRUE(box.stopIcon);
    EXPECT_EQ(box.buttons, std::vector<String>{u"OK"});
    EXPECT_EQ(box.owner, Window(*Form1));
    EXPECT_TRUE(box.ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(Window(*Form1)));

    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Form1->ScrollBar1->Position(), 4);
    EXPECT_EQ(Level, 4);
    TypeOverSelection(u"6");
    EXPECT_EQ(Level, 6);
    EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(6, 526)), "");
}

}  // namespace
