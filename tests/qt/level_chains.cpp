#include "tests/support/level_chain.h"
#include "tests/support/qt/scroll_bar_part.h"
#include "toolkit/qt/native.h"

#include <QTest>

namespace {

QScrollBar& ScrollBarWidget() { return Widget(*Form1->ScrollBar1); }

void Click(QStyle::SubControl part) {
    QTest::mouseClick(&ScrollBarWidget(), Qt::LeftButton, {}, ScrollBarPart(part).center());
}

// Presses the thumb and drags it to the right end of its groove, two pixels a move.
void DragTheThumbToTheEnd() {
    const QRect groove = ScrollBarPart(QStyle::SC_ScrollBarGroove);
    QPoint at = ScrollBarPart(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&ScrollBarWidget(), Qt::LeftButton, {}, at);
    for (; at.x() < groove.right(); at.rx() += 2) QTest::mouseMove(&ScrollBarWidget(), at);
    QTest::mouseRelease(&ScrollBarWidget(), Qt::LeftButton, {}, at);
}

// The chains of what only the Qt scroll bar reports: real clicks on its
// arrows and its groove beside the thumb, a drag of its thumb, and a value
// set on the widget some other way, as its context menu and assistive
// technology set it. The keys are in the shared table.
INSTANTIATE_TEST_SUITE_P(
    QtActions, LevelChainTest,
    ::testing::Values(
        // One click on an arrow, or beside the thumb, moves one level.
        Chain{"RightArrowClicked", 3, [] { Click(QStyle::SC_ScrollBarAddLine); }, "4", 4, 4, {4, 4}},
        Chain{"LeftArrowClicked", 3, [] { Click(QStyle::SC_ScrollBarSubLine); }, "2", 2, 2, {2, 2}},
        Chain{"GrooveClickedRightOfTheThumb", 3, [] { Click(QStyle::SC_ScrollBarAddPage); }, "4", 4, 4, {4, 4}},
        Chain{"GrooveClickedLeftOfTheThumb", 3, [] { Click(QStyle::SC_ScrollBarSubPage); }, "2", 2, 2, {2, 2}},
        // A step past either end is brought back into range and, changing nothing, redraws nothing.
        Chain{"LeftArrowAtTheStartMovesNothing", 1, [] { Click(QStyle::SC_ScrollBarSubLine); }, "1", 1, 1, {}},
        Chain{"RightArrowAtTheEndMovesNothing", 9, [] { Click(QStyle::SC_ScrollBarAddLine); }, "9", 9, 9, {}},
        // While the thumb is dragged, every position it passes goes through as it comes.
        Chain{"ThumbDraggedToTheEnd", 1, DragTheThumbToTheEnd, "9", 9, 9,
              {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9}},
        Chain{"ValueSetOnTheWidget", 3, [] { ScrollBarWidget().setValue(6); }, "6", 6, 6, {6, 6}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
