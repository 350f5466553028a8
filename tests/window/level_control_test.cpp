#include "tests/support/level_chain.h"
#include "tests/support/user_input.h"

namespace {

// Each action runs its chain of handlers to the end, as ExpectChain checks.
TEST_P(LevelChainTest, EndsWithTextPositionLevelAndRedraws) { ExpectChain(GetParam()); }

// What a user does on every platform; a platform's own ways of input have
// rows of their own beside these.
INSTANTIATE_TEST_SUITE_P(
    Actions, LevelChainTest,
    ::testing::Values(
        // The scroll bar writes the edit box, whose handler draws; then the scroll bar draws again.
        Chain{"RightKeyStepsUp", 3, [] { PressKeyOnScrollBar(ScrollBarKey::Right); }, "4", 4, 4, {4, 4}},
        Chain{"DownKeyStepsUp", 3, [] { PressKeyOnScrollBar(ScrollBarKey::Down); }, "4", 4, 4, {4, 4}},
        Chain{"LeftKeyStepsDown", 3, [] { PressKeyOnScrollBar(ScrollBarKey::Left); }, "2", 2, 2, {2, 2}},
        Chain{"UpKeyStepsDown", 3, [] { PressKeyOnScrollBar(ScrollBarKey::Up); }, "2", 2, 2, {2, 2}},
        // A page is one level.
        Chain{"PageDownKeyStepsByOne", 3, [] { PressKeyOnScrollBar(ScrollBarKey::PageDown); }, "4", 4, 4, {4, 4}},
        Chain{"PageUpKeyStepsByOne", 3, [] { PressKeyOnScrollBar(ScrollBarKey::PageUp); }, "2", 2, 2, {2, 2}},
        Chain{"EndKeyGoesToTheEnd", 1, [] { PressKeyOnScrollBar(ScrollBarKey::End); }, "9", 9, 9, {9, 9}},
        Chain{"HomeKeyGoesToTheStart", 6, [] { PressKeyOnScrollBar(ScrollBarKey::Home); }, "1", 1, 1, {1, 1}},
        Chain{"RightKeyAtTheEndMovesNothing", 9, [] { PressKeyOnScrollBar(ScrollBarKey::Right); }, "9", 9, 9, {}},
        Chain{"LeftKeyAtTheStartMovesNothing", 1, [] { PressKeyOnScrollBar(ScrollBarKey::Left); }, "1", 1, 1, {}},
        // Setting the position draws with the old level before the edit box's handler draws the new one.
        Chain{"DigitTyped", 3, [] { TypeOverSelection(u"5"); }, "5", 5, 5, {3, 5}},
        Chain{"DigitTypedBelowTheRange", 4, [] { TypeOverSelection(u"0"); }, "1", 1, 1, {1, 1, 1}},
        // The scroll bar writes its own text back: three redraws, all at the end level.
        Chain{"LeadingZero", 3, [] { PasteOverSelection(u"05"); }, "5", 5, 5, {5, 5, 5}},
        Chain{"AboveTheRange", 3, [] { PasteOverSelection(u"12"); }, "9", 9, 9, {9, 9, 9}},
        Chain{"Hexadecimal", 3, [] { PasteOverSelection(u"$9"); }, "9", 9, 9, {9, 9, 9}},
        Chain{"LeadingBlank", 3, [] { PasteOverSelection(u" 9"); }, "9", 9, 9, {9, 9, 9}},
        // Nothing moves the scroll bar, so the text stays as typed and the level takes its value.
        Chain{"LeadingZeroAtThePosition", 5, [] { PasteOverSelection(u"05"); }, "05", 5, 5, {5}},
        Chain{"ZeroAtTheFirstPosition", 1, [] { TypeOverSelection(u"0"); }, "0", 1, 0, {0}},
        Chain{"NegativeAtTheFirstPosition", 1, [] { PasteOverSelection(u"-2"); }, "-2", 1, -2, {-2}},
        // Above the range at the last position the text is brought back to it, and level 9 drawn.
        Chain{"AboveTheRangeAtTheLastPosition", 9, [] { PasteOverSelection(u"12"); }, "9", 9, 9, {9}},
        Chain{"FarAboveTheRangeAtTheLastPosition", 9, [] { PasteOverSelection(u"2147483647"); }, "9", 9, 9, {9}},
        // The same text again is no change.
        Chain{"SameDigitTyped", 4, [] { TypeOverSelection(u"4"); }, "4", 4, 4, {}},
        // A text the conversion rejects changes nothing but the text.
        Chain{"Letters", 3, [] { PasteOverSelection(u"abc"); }, "abc", 3, 3, {}, true},
        Chain{"LetterTyped", 3, [] { TypeOverSelection(u"x"); }, "x", 3, 3, {}, true},
        Chain{"Emptied", 3, [] { DeleteText(); }, "", 3, 3, {}, true},
        Chain{"TrailingBlank", 3, [] { PasteOverSelection(u"9 "); }, "9 ", 3, 3, {}, true}),
    [](const auto& test) { return test.param.name; });

}  // namespace
