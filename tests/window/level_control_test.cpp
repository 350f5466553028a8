#include "tests/support/error_box_watcher.h"
#include "tests/support/level_chain.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/user_input.h"

namespace {

class LevelChainTest : public MainFormTest, public ::testing::WithParamInterface<Chain> {};

// Each action runs its chain of handlers to the end, as ExpectChain checks.
TEST_P(LevelChainTest, EndsWithTextPositionLevelAndRedraws) { ExpectChain<ErrorBoxWatcher>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Actions, LevelChainTest,
    ::testing::Values(
        // The scroll bar writes the edit box, whose handler draws; then the scroll bar draws again.
        Chain{"ScrollBarStepsUp", 3, [] { PressKeyOnScrollBar(Qt::Key_Right); }, "4", 4, 4, {4, 4}},
        Chain{"ScrollBarGoesToTheEnd", 1, [] { PressKeyOnScrollBar(Qt::Key_End); }, "9", 9, 9, {9, 9}},
        Chain{"ScrollBarAtItsEndMovesNothing", 9, [] { PressKeyOnScrollBar(Qt::Key_Right); }, "9", 9, 9, {}},
        // Setting the position draws with the old level before the edit box's handler draws the new one.
        Chain{"DigitTyped", 3, [] { TypeOverSelection("5"); }, "5", 5, 5, {3, 5}},
        Chain{"DigitTypedBelowTheRange", 4, [] { TypeOverSelection("0"); }, "1", 1, 1, {1, 1, 1}},
        // The scroll bar writes its own text back: three redraws, all at the end level.
        Chain{"LeadingZero", 3, [] { PasteOverSelection("05"); }, "5", 5, 5, {5, 5, 5}},
        Chain{"AboveTheRange", 3, [] { PasteOverSelection("12"); }, "9", 9, 9, {9, 9, 9}},
        Chain{"Hexadecimal", 3, [] { PasteOverSelection("$9"); }, "9", 9, 9, {9, 9, 9}},
        Chain{"LeadingBlank", 3, [] { PasteOverSelection(" 9"); }, "9", 9, 9, {9, 9, 9}},
        // Nothing moves the scroll bar, so the text stays as typed and the level takes its value.
        Chain{"LeadingZeroAtThePosition", 5, [] { PasteOverSelection("05"); }, "05", 5, 5, {5}},
        Chain{"ZeroAtTheFirstPosition", 1, [] { TypeOverSelection("0"); }, "0", 1, 0, {0}},
        Chain{"NegativeAtTheFirstPosition", 1, [] { PasteOverSelection("-2"); }, "-2", 1, -2, {-2}},
        // Above the range at the last position the text is brought back to it, and level 9 drawn.
        Chain{"AboveTheRangeAtTheLastPosition", 9, [] { PasteOverSelection("12"); }, "9", 9, 9, {9}},
        Chain{"FarAboveTheRangeAtTheLastPosition", 9, [] { PasteOverSelection("2147483647"); }, "9", 9, 9, {9}},
        // A text the conversion rejects changes nothing but the text.
        Chain{"Letters", 3, [] { PasteOverSelection("abc"); }, "abc", 3, 3, {}, true},
        Chain{"Emptied", 3, [] { DeleteText(); }, "", 3, 3, {}, true},
        Chain{"TrailingBlank", 3, [] { PasteOverSelection("9 "); }, "9 ", 3, 3, {}, true}),
    [](const auto& test) { return test.param.name; });

}  // namespace
