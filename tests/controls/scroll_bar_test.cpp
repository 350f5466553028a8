#include "toolkit/controls/form.h"
#include "toolkit/controls/scroll_bar.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A scroll bar of its own on a plain form, counting its notifications.
class ScrollBarTest : public ::testing::Test {
protected:
    ScrollBarTest() : bar_(*new TScrollBar(form_)) {
        bar_.OnChange = [this](TObject*) { ++changes_; };
    }

    TForm form_;
    TScrollBar& bar_;
    int changes_ = 0;
};

TEST_F(ScrollBarTest, StartsAtZeroInZeroToOneHundred) {
    EXPECT_EQ(bar_.Min(), 0);
    EXPECT_EQ(bar_.Max(), 100);
    EXPECT_EQ(bar_.Position(), 0);
}

// Each position is brought into the range first; only a change notifies, once.
TEST_F(ScrollBarTest, PositionsAreClampedAndOnlyChangesNotify) {
    bar_.SetRange(1, 9);
    ASSERT_EQ(changes_, 1) << "the range moved the position from 0 to 1";
    const struct {
        int set;
        int position;
        int changes;
    } cases[] = {{5, 5, 2}, {5, 5, 2}, {12, 9, 3}, {INT_MAX, 9, 3}, {0, 1, 4}, {INT_MIN, 1, 4}};
    for (const auto& c : cases) {
        bar_.SetPosition(c.set);
        EXPECT_EQ(bar_.Position(), c.position) << "set " << c.set;
        EXPECT_EQ(changes_, c.changes) << "set " << c.set;
    }
}

// A new range keeps a position inside it and brings one outside it in.
TEST_F(ScrollBarTest, ARangeBringsThePositionIntoIt) {
    bar_.SetPosition(50);
    changes_ = 0;
    bar_.SetRange(10, 90);
    EXPECT_EQ(bar_.Position(), 50);
    EXPECT_EQ(changes_, 0);
    bar_.SetRange(60, 70);
    EXPECT_EQ(bar_.Position(), 60);
    EXPECT_EQ(changes_, 1);
    // A max below the min is the min.
    bar_.SetRange(3, 2);
    EXPECT_EQ(bar_.Max(), 3);
    EXPECT_EQ(bar_.Position(), 3);
    EXPECT_EQ(changes_, 2);
}

}  // namespace
