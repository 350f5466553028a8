#include "tests/support/level_chain.h"
#include "tests/support/win32/window_messages.h"
#include "toolkit/win32/native.h"

namespace {

// A click of the mouse this far in from one end of the scroll bar, halfway down.
void ClickScrollBar(bool rightEnd, int inset) {
    const HWND bar = Window(*Form1->ScrollBar1);
    RECT client;
    GetClientRect(bar, &client);
    Click(bar, {rightEnd ? client.right - 1 - inset : inset, client.bottom / 2});
}

void SetTextByMessage(const wchar_t* text) {
    SendMessageW(Window(*Form1->Edit1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// The chains of what only the Win32 controls report: clicks of the mouse on
// the scroll bar's arrows, the scroll bar's requests as its arrows, its
// groove and its thumb make them, and a text set by a message, as another
// program may.
INSTANTIATE_TEST_SUITE_P(
    Win32Actions, LevelChainTest,
    ::testing::Values(
        // One click on an arrow moves one level.
        Chain{"RightArrowClickedWithTheMouse", 3, [] { ClickScrollBar(true, 2); }, "4", 4, 4, {4, 4}},
        Chain{"LeftArrowClickedWithTheMouse", 3, [] { ClickScrollBar(false, 2); }, "2", 2, 2, {2, 2}},
        Chain{"RightArrowClicked", 3, [] { ScrollBarRequest(SB_LINERIGHT); }, "4", 4, 4, {4, 4}},
        Chain{"GrooveClickedLeftOfTheThumb", 3, [] { ScrollBarRequest(SB_PAGELEFT); }, "2", 2, 2, {2, 2}},
        Chain{"ThumbDragged", 3, [] { ScrollBarRequest(SB_THUMBTRACK, 7); }, "7", 7, 7, {7, 7}},
        // Every position the thumb passes notifies as it comes; releasing it adds nothing.
        Chain{"ThumbDraggedAcrossPositions", 3,
              [] {
                  for (int position : {4, 5, 6}) ScrollBarRequest(SB_THUMBTRACK, position);
                  ScrollBarRequest(SB_THUMBPOSITION, 6);
                  ScrollBarRequest(SB_ENDSCROLL);
              },
              "6", 6, 6, {4, 4, 5, 5, 6, 6}},
        Chain{"ThumbReleasedWhereItWas", 7, [] { ScrollBarRequest(SB_THUMBPOSITION, 7); }, "7", 7, 7, {}},
        Chain{"ArrowAtTheEndMovesNothing", 9, [] { ScrollBarRequest(SB_LINERIGHT); }, "9", 9, 9, {}},
        Chain{"TextSet", 3, [] { SetTextByMessage(L"6"); }, "6", 6, 6, {3, 6}},
        Chain{"HexadecimalSet", 3, [] { SetTextByMessage(L"$9"); }, "9", 9, 9, {9, 9, 9}},
        Chain{"SameTextSet", 4, [] { SetTextByMessage(L"4"); }, "4", 4, 4, {}},
        Chain{"TrailingBlankSet", 3, [] { SetTextByMessage(L"9 "); }, "9 ", 3, 3, {}, true}),
    [](const auto& test) { return test.param.name; });

}  // namespace
