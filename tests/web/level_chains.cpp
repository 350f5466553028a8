#include "tests/support/level_chain.h"
#include "toolkit/web/native.h"

namespace {

// What the page reports of a press on the scroll bar.
void ScrollBarRequest(PageRequest request) { WebControlRequest(&Form1->ScrollBar1->Handle(), request, 0, 0); }

// What it reports of the thumb dragged to where it stands for this position,
// on a travel of 80 device pixels over 1..9.
void ThumbDraggedTo(int position) {
    WebControlRequest(&Form1->ScrollBar1->Handle(), PageRequest::Thumb, (position - 1) * 10, 80);
}

// The chains of what the page's scroll bar reports of the mouse: its
// arrows, its page area and its thumb. The keys are in the shared table.
INSTANTIATE_TEST_SUITE_P(
    WebActions, LevelChainTest,
    ::testing::Values(
        Chain{"RightArrowPressed", 3, [] { ScrollBarRequest(PageRequest::LineRight); }, "4", 4, 4, {4, 4}},
        Chain{"PageAreaPressedLeftOfTheThumb", 3, [] { ScrollBarRequest(PageRequest::PageLeft); }, "2", 2, 2, {2, 2}},
        Chain{"ThumbDragged", 3, [] { ThumbDraggedTo(7); }, "7", 7, 7, {7, 7}},
        // Every position the thumb reaches notifies as it comes; letting it go reports nothing.
        Chain{"ThumbDraggedAcrossPositions", 3,
              [] {
                  for (int position : {4, 5, 6}) ThumbDraggedTo(position);
              },
              "6", 6, 6, {4, 4, 5, 5, 6, 6}},
        Chain{"ThumbDraggedWithinItsPosition", 7, [] { ThumbDraggedTo(7); }, "7", 7, 7, {}},
        Chain{"ArrowAtTheEndMovesNothing", 9, [] { ScrollBarRequest(PageRequest::LineRight); }, "9", 9, 9, {}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
