#include "tests/support/main_form_fixture.h"
#include "tests/support/win32/on_screen.h"
#include "toolkit/win32/native.h"

#include <functional>
#include <vector>

namespace {

// The label spans the edit box's first column, as the layout overlaps
// neighbours by one; a label lies beneath every windowed control.
using LabelOnScreenTest = MainFormTest;

RECT BoundsOnForm(HWND control) {
    RECT bounds;
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, Window(*Form1), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

// The form's column x from top to bottom, as the screen shows it.
std::vector<TBitmap::Pixel> ColumnOnScreen(int x, int top, int bottom) {
    const auto shown = OnScreen(Window(*Form1));
    std::vector<TBitmap::Pixel> column;
    for (int y = top; y < bottom; ++y) column.push_back(shown->PixelAt(x, y));
    return column;
}

TEST_F(LabelOnScreenTest, TheEditBoxShowsItsWholeLeftBorderHoweverTheLabelRepaints) {
    const HWND label = Window(*Form1->Label1), edit = Window(*Form1->Edit1);
    const RECT box = BoundsOnForm(edit);
    ASSERT_LT(box.left, BoundsOnForm(label).right) << "the label no longer overlaps the edit box";
    const struct {
        const char* situation;
        std::function<void()> act;
    } cases[] = {
        {"as the form first shows", [] {}},
        {"after the label alone repaints", [label] {
             InvalidateRect(label, nullptr, TRUE);
             UpdateWindow(label);
         }},
        // A static window draws its new text at once, outside any WM_PAINT.
        {"after the label's caption is set", [] { Form1->Label1->SetCaption(u"Level"); }},
    };
    for (const auto& c : cases) {
        c.act();
        const std::vector<TBitmap::Pixel> shown = ColumnOnScreen(box.left, box.top, box.bottom);
        // The border as the edit box draws it when it paints last.
        RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        const std::vector<TBitmap::Pixel> border = ColumnOnScreen(box.left, box.top, box.bottom);
        ASSERT_NE(border.front(), GetSysColor(COLOR_BTNFACE) | 0xff000000u) << "the edit box draws no border there";
        EXPECT_EQ(shown, border) << c.situation;
    }
}

}  // namespace
