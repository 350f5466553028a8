#include "curve/hilbert.h"
#include "tests/support/canvas_recorder.h"
#include "tests/support/curve_oracle.h"
#include "tests/support/main_form_fixture.h"

#include <climits>
#include <set>
#include <utility>
#include <vector>

namespace {

using Routine = void (*)(int, int);

class HilbertTest : public MainFormTest {
protected:
    // The pen after each line the routine draws from start.
    std::vector<TPoint> Trace(Routine routine, int level, int len, TPoint start) {
        TCanvas& canvas = Form1->Image1->Canvas();
        canvas.MoveTo(start.X, start.Y);
        CanvasRecorder recorder(*Form1->Image1);
        routine(level, len);
        return recorder.Pens();
    }
};

TEST_F(HilbertTest, LevelOneOfEachOrientationIsItsThreeConnectingSteps) {
    const struct {
        Routine routine;
        std::vector<TPoint> pens;
    } cases[] = {
        {HilbertA, {{83, 50}, {83, 67}, {100, 67}}},  // left, down, right
        {HilbertB, {{100, 33}, {117, 33}, {117, 50}}},  // up, right, down
        {HilbertC, {{117, 50}, {117, 33}, {100, 33}}},  // right, up, left
        {HilbertD, {{100, 67}, {83, 67}, {83, 50}}},  // down, left, up
    };
    for (const auto& c : cases) EXPECT_EQ(Trace(c.routine, 1, 17, {100, 50}), c.pens);
}

TEST_F(HilbertTest, LevelTwoVisitsTheGridInCurveOrder) {
    const std::vector<TPoint> expected = {{448, 192}, {320, 192}, {320, 64}, {192, 64}, {64, 64},
                                          {64, 192},  {192, 192}, {192, 320}, {64, 320}, {64, 448},
                                          {192, 448}, {320, 448}, {320, 320}, {448, 320}, {448, 448}};
    EXPECT_EQ(Trace(HilbertA, 2, 128, {448, 64}), expected);
}

TEST_F(HilbertTest, NothingIsDrawnAtLevelZeroOrBelow) {
    for (Routine routine : {HilbertA, HilbertB, HilbertC, HilbertD})
        for (int level : {0, -1, INT_MIN}) {
            EXPECT_TRUE(Trace(routine, level, 5, {30, 40}).empty()) << "level " << level;
            EXPECT_EQ(Form1->Image1->Canvas().PenPos(), (TPoint{30, 40}));
        }
}

TEST_F(HilbertTest, ZeroLengthStillMakesEveryLineOperation) {
    const std::vector<TPoint> pens = Trace(HilbertA, 3, 0, {7, 9});
    EXPECT_EQ(pens, std::vector<TPoint>(63, TPoint{7, 9}));
}

class HilbertLevelTest : public HilbertTest, public ::testing::WithParamInterface<int> {};

// 4^L − 1 equal axis-parallel segments, visiting each point of the
// 2^L × 2^L grid to the left of and below the start once, ending straight
// below it: the curve the Hilbert index gives.
TEST_P(HilbertLevelTest, VisitsEveryGridPointOnceAndEndsBelowTheStart) {
    const int level = GetParam();
    const int len = 3;
    const TPoint start{2000, -10};
    std::vector<TPoint> visited = {start};
    for (const TPoint& pen : Trace(HilbertA, level, len, start)) visited.push_back(pen);

    const int side = 1 << level;
    ASSERT_EQ(visited.size(), static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    std::set<std::pair<int, int>> distinct;
    for (std::size_t i = 0; i < visited.size(); ++i) {
        const TPoint p = visited[i];
        ASSERT_EQ((start.X - p.X) % len, 0);
        ASSERT_EQ((p.Y - start.Y) % len, 0);
        ASSERT_TRUE(start.X - p.X >= 0 && start.X - p.X < side * len && p.Y - start.Y >= 0 && p.Y - start.Y < side * len);
        distinct.insert({p.X, p.Y});
        if (i > 0) {
            ASSERT_EQ(std::abs(p.X - visited[i - 1].X) + std::abs(p.Y - visited[i - 1].Y), len);
        }
    }
    EXPECT_EQ(distinct.size(), visited.size());
    EXPECT_EQ(visited.back(), (TPoint{start.X, start.Y + (side - 1) * len}));
    EXPECT_EQ(visited, CurvePoints(level, len, start));
}

INSTANTIATE_TEST_SUITE_P(Levels, HilbertLevelTest, ::testing::Range(1, 10));

}  // namespace
