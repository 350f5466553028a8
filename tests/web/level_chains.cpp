#include "tests/support/level_chain.h"
#include "toolkit/web/native.h"

namespace {

// What page.js reports of a press or a drag on the scroll bar.
void ScrollBarRequest(PageRequest request, int value = 0) {
    WebControlRequest(&Form1->ScrollBar1->Handle(), request, value);
}

// The chains of what the page's scroll bar reports of the mouse: its
// arrows, its page area and its thumb. The keys are in the shared table.
INSTANTIATE_TEST_SUITE_P(
    WebActions, LevelChainTest,
    ::testing::Values(
        Chain{"RightArrowPressed", 3, [] { ScrollBarRequest(PageRequest::LineRight); }, "4", 4, 4, {4, 4}},
        Chain{"PageAreaPressedLeftOfTheThumb", 3, [] { ScrollBarRequest(PageRequest::PageLeft); }, "2", 2, 2, {2, 2}},
        Chain{"ThumbDragged", 3, [] { ScrollBarRequest(PageRequest::Thumb, 7); }, "7", 7, 7, {7, 7}},
        // Every position the thumb reaches notifies as it comes; letting it go reports nothing.
        Chain{"ThumbDraggedAcrossPositions", 3,
              [] {
                  for (int position : {4, 5, 6}) ScrollBarRequest(PageRequest::Thumb, position);
              },
              "6", 6, 6, {4, 4, 5, 5, 6, 6}},
        Chain{"ThumbDraggedWithinItsPosition", 7, [] { ScrollBarRequest(PageRequest::Thumb, 7); }, "7", 7, 7, {}},
        Chain{"ArrowAtTheEndMovesNothing", 9, [] { ScrollBarRequest(PageRequest::LineRight); }, "9", 9, 9, {}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
