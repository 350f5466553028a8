#include "tests/support/level_chain.h"
#include "tests/support/main_form_fixture.h"
#include "tests/windows/error_box_catcher.h"
#include "tests/windows/user_input.h"
#include "toolkit/win32/native.h"

namespace {

void SetTextByMessage(const wchar_t* text) {
    SendMessageW(Window(*Form1->Edit1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

class LevelChainTest : public MainFormTest, public ::testing::WithParamInterface<Chain> {};

// Each action the native controls report runs its chain of handlers to the
// end, as ExpectChain checks.
TEST_P(LevelChainTest, EndsWithTextPositionLevelAndRedraws) { ExpectChain<ErrorBoxCatcher>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Actions, LevelChainTest,
    ::testing::Values(
        // The scroll bar writes the edit box, whose handler draws; then the scroll bar draws again.
        Chain{"ArrowKeyStepsUp", 3, [] { PressKeyOnScrollBar(VK_RIGHT); }, "4", 4, 4, {4, 4}},
        Chain{"UpKeyStepsDown", 3, [] { PressKeyOnScrollBar(VK_UP); }, "2", 2, 2, {2, 2}},
        Chain{"PageDownKeyStepsByOne", 3, [] { PressKeyOnScrollBar(VK_NEXT); }, "4", 4, 4, {4, 4}},
        Chain{"EndKeyGoesToTheEnd", 1, [] { PressKeyOnScrollBar(VK_END); }, "9", 9, 9, {9, 9}},
        Chain{"HomeKeyGoesToTheStart", 6, [] { PressKeyOnScrollBar(VK_HOME); }, "1", 1, 1, {1, 1}},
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
        Chain{"ArrowAtTheStartMovesNothing", 1, [] { PressKeyOnScrollBar(VK_LEFT); }, "1", 1, 1, {}},
        // Setting the position draws with the old level before the edit box's handler draws the new one.
        Chain{"DigitTyped", 3, [] { TypeOverSelection(u"5"); }, "5", 5, 5, {3, 5}},
        Chain{"TextSet", 3, [] { SetTextByMessage(L"6"); }, "6", 6, 6, {3, 6}},
        Chain{"DigitTypedBelowTheRange", 4, [] { TypeOverSelection(u"0"); }, "1", 1, 1, {1, 1, 1}},
        // The scroll bar writes its own text back: three redraws, all at the end level.
        Chain{"LeadingZero", 3, [] { PasteOverSelection(u"05"); }, "5", 5, 5, {5, 5, 5}},
        Chain{"AboveTheRange", 3, [] { PasteOverSelection(u"12"); }, "9", 9, 9, {9, 9, 9}},
        Chain{"Hexadecimal", 3, [] { SetTextByMessage(L"$9"); }, "9", 9, 9, {9, 9, 9}},
        Chain{"LeadingBlank", 3, [] { PasteOverSelection(u" 9"); }, "9", 9, 9, {9, 9, 9}},
        // Nothing moves the scroll bar, so the text stays as typed and the level takes its value.
        Chain{"LeadingZeroAtThePosition", 5, [] { PasteOverSelection(u"05"); }, "05", 5, 5, {5}},
        Chain{"ZeroAtTheFirstPosition", 1, [] { TypeOverSelection(u"0"); }, "0", 1, 0, {0}},
        Chain{"NegativeAtTheFirstPosition", 1, [] { PasteOverSelection(u"-2"); }, "-2", 1, -2, {-2}},
        // Above the range at the last position the text is brought back to it, and level 9 drawn.
        Chain{"AboveTheRangeAtTheLastPosition", 9, [] { PasteOverSelection(u"12"); }, "9", 9, 9, {9}},
        // The same text again is no change.
        Chain{"SameTextSet", 4, [] { SetTextByMessage(L"4"); }, "4", 4, 4, {}},
        Chain{"SameDigitTyped", 4, [] { TypeOverSelection(u"4"); }, "4", 4, 4, {}},
        // A text the conversion rejects changes nothing but the text.
        Chain{"Letters", 3, [] { PasteOverSelection(u"abc"); }, "abc", 3, 3, {}, true},
        Chain{"LetterTyped", 3, [] { TypeOverSelection(u"x"); }, "x", 3, 3, {}, true},
        Chain{"Emptied", 3, [] { DeleteText(); }, "", 3, 3, {}, true},
        Chain{"TrailingBlank", 3, [] { SetTextByMessage(L"9 "); }, "9 ", 3, 3, {}, true}),
    [](const auto& test) { return test.param.name; });

}  // namespace
