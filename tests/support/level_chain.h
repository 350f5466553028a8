#pragma once

#include "curve/draw_curve.h"
#include "tests/support/canvas_recorder.h"
#include "tests/support/curve_oracle.h"
#include "tests/support/error_boxes.h"
#include "tests/support/main_form_fixture.h"
#include "toolkit/system/string.h"
#include "window/main_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// One user action on the level controls, from a scroll-bar position, and
// what its chain of handlers must end with.
struct Chain {
    const char* name;
    int positionBefore;
    std::function<void()> action;
    const char* text;
    int position;
    int level;
    // The level of each redraw, in order.
    std::vector<int> redrawLevels;
    bool rejected = false;
};

inline void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.name; }

// Runs the action, its chain of handlers to the end, and checks that the edit
// box, the scroll bar and the level agree as the rules say, that the picture
// was redrawn exactly at the levels listed, in order, none at all where the
// list is empty, and shows the level, and that a rejected text showed the
// error box and changed nothing.
inline void ExpectChain(const Chain& chain) {
    Form1->ScrollBar1->SetPosition(chain.positionBefore);
    ASSERT_EQ(Level, chain.positionBefore);
    const std::unique_ptr<TBitmap> before = ExpectedPicture(Level, Form1->ClientWidth());

    CanvasRecorder recorder(*Form1->Image1);
    const std::size_t errors = ErrorBoxesShownBy(chain.action).size();

    EXPECT_EQ(Form1->Edit1->Text(), FromUtf8(chain.text));
    EXPECT_EQ(Form1->ScrollBar1->Position(), chain.position);
    EXPECT_EQ(Level, chain.level);
    std::vector<CanvasRecorder::Redraw> expected;
    for (int level : chain.redrawLevels) expected.push_back({level, level > 0 ? IntPower(4, level) - 1 : 0});
    EXPECT_EQ(recorder.Redraws(), expected);
    EXPECT_EQ(errors, chain.rejected ? 1u : 0u);
    const TBitmap& picture = Form1->Image1->Bitmap();
    EXPECT_EQ(PictureDifference(picture, chain.rejected ? *before : *ExpectedPicture(chain.level, Form1->ClientWidth())),
              "");
}

// The chains of a table of actions on a fresh main form, each as ExpectChain checks it.
class LevelChainTest : public MainFormTest, public ::testing::WithParamInterface<Chain> {};
