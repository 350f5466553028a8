#include "curve/draw_curve.h"
#include "tests/support/canvas_recorder.h"
#include "tests/support/curve_oracle.h"
#include "tests/support/main_form_fixture.h"

#include <algorithm>
#include <climits>

namespace {

TEST(IntPower, MultipliesOncePerUnitOfTheExponent) {
    EXPECT_EQ(IntPower(2, 0), 1);
    EXPECT_EQ(IntPower(2, -3), 1);
    EXPECT_EQ(IntPower(2, INT_MIN), 1);
    EXPECT_EQ(IntPower(2, 1), 2);
    EXPECT_EQ(IntPower(2, 9), 512);
    EXPECT_EQ(IntPower(2, 10), 1024);
    EXPECT_EQ(IntPower(3, 4), 81);
}

class DrawCurveTest : public MainFormTest {
protected:
    // Draws with this level at this client width, recording the canvas
    // unless told not to: the recorder's log takes the lines onto a path of
    // their own, not the one the program runs.
    void Draw(int level, int clientWidth, bool recorded = true) {
        SetClientWidth(clientWidth);
        Level = level;
        recorder_.reset();
        if (recorded) recorder_ = std::make_unique<CanvasRecorder>(*Form1->Image1);
        DrawCurve();
    }
    // The recorder watches the form's canvas, so it goes first.
    void TearDown() override {
        recorder_.reset();
        MainFormTest::TearDown();
    }
    std::string Difference(int level, int clientWidth) const {
        return PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(level, clientWidth));
    }

    std::unique_ptr<CanvasRecorder> recorder_;
};

struct LayoutRow {
    int width;
    int level;
    int len;
    TPoint start;
    int minX, maxX, minY, maxY;
};

class DrawCurveLayoutTest : public DrawCurveTest, public ::testing::WithParamInterface<LayoutRow> {};

// Step and start come from the client width alone; the picture keeps its
// 512 × 512 and clips whatever lies beyond.
TEST_P(DrawCurveLayoutTest, ScalesAndPlacesTheCurveByTheClientWidth) {
    const LayoutRow& row = GetParam();
    Draw(row.level, row.width);

    const std::vector<TPoint> pens = recorder_->Pens();
    ASSERT_EQ(pens.size(), static_cast<std::size_t>(IntPower(4, row.level)));  // the fill, then the lines
    EXPECT_EQ(pens.front(), row.start);
    std::vector<TPoint> points = {row.start};
    points.insert(points.end(), pens.begin() + 1, pens.end());
    for (std::size_t i = 1; i < points.size(); ++i)
        ASSERT_EQ(std::abs(points[i].X - points[i - 1].X) + std::abs(points[i].Y - points[i - 1].Y), row.len);
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(), [](auto a, auto b) { return a.X < b.X; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(), [](auto a, auto b) { return a.Y < b.Y; });
    EXPECT_EQ(minX->X, row.minX);
    EXPECT_EQ(maxX->X, row.maxX);
    EXPECT_EQ(minY->Y, row.minY);
    EXPECT_EQ(maxY->Y, row.maxY);
    EXPECT_EQ(Difference(row.level, row.width), "");
}

INSTANTIATE_TEST_SUITE_P(TellingRows, DrawCurveLayoutTest,
                         ::testing::Values(LayoutRow{512, 1, 256, {384, 128}, 128, 384, 128, 384},
                                           LayoutRow{512, 2, 128, {448, 64}, 64, 448, 64, 448},
                                           LayoutRow{512, 8, 2, {511, 1}, 1, 511, 1, 511},
                                           LayoutRow{512, 9, 1, {512, 0}, 1, 512, 0, 511},
                                           LayoutRow{526, 1, 263, {395, 131}, 132, 395, 131, 394},
                                           LayoutRow{526, 4, 32, {510, 16}, 30, 510, 16, 496},
                                           LayoutRow{526, 5, 16, {518, 8}, 22, 518, 8, 504},
                                           LayoutRow{526, 9, 1, {526, 0}, 15, 526, 0, 511}));

TEST_F(DrawCurveTest, LevelOneAtWidth512) {
    Draw(1, 512);
    EXPECT_EQ(recorder_->Pens(), (std::vector<TPoint>{{384, 128}, {128, 128}, {128, 384}, {384, 384}}));
}

// The powers of two are 1 for a negative exponent: at level 0 the half cell
// is W div 2, below it W.
TEST_F(DrawCurveTest, LevelZeroOrBelowLeavesAClearedEmptyPicture) {
    const struct {
        int level;
        TPoint start;
    } cases[] = {{0, {256, 256}}, {-1, {0, 512}}, {-2, {0, 512}}, {INT_MIN, {0, 512}}};
    for (const auto& c : cases) {
        Draw(9, 512);
        Draw(c.level, 512);
        EXPECT_EQ(recorder_->Pens(), std::vector<TPoint>{c.start}) << "level " << c.level;  // the fill alone
        EXPECT_EQ(Difference(0, 512), "") << "level " << c.level;
    }
}

// Below 2^Level pixels the step is 0: every line is made and none shows.
TEST_F(DrawCurveTest, ClientNarrowerThanTheGridDrawsNothing) {
    Draw(7, 100);
    EXPECT_EQ(recorder_->Pens(), std::vector<TPoint>(static_cast<std::size_t>(IntPower(4, 7)), TPoint{100, 0}));
    EXPECT_EQ(Difference(0, 100), "");
    Draw(3, 5);
    EXPECT_EQ(recorder_->Pens(), std::vector<TPoint>(64, TPoint{5, 0}));
}

// From 2^Level up to 2^(Level+1) − 1 the half cell is 0: the curve starts on the top edge.
TEST_F(DrawCurveTest, NarrowClientStartsOnTheTopEdge) {
    Draw(6, 127);
    EXPECT_EQ(recorder_->Pens().front(), (TPoint{127, 0}));
    EXPECT_EQ(Difference(6, 127), "");
}

TEST_F(DrawCurveTest, HeightOfTheWindowPlaysNoPart) {
    Draw(4, 526);
    // Of the picture's own size, which the screen's density sets.
    const TBitmap& picture = Form1->Image1->Bitmap();
    const auto tall = std::make_unique<TBitmap>(picture.Width(), picture.Height());
    std::copy_n(picture.ScanLine(0), picture.Width() * picture.Height(), tall->ScanLine(0));
    ResizeWindowHeight(200);
    ASSERT_LT(Form1->ClientWidth(), 526);  // the vertical scroll bar now shows
    Form1->SetClientWidth(526);
    DrawCurve();
    EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *tall), "");
}

// Unrecorded as the program draws, and recorded as the rows above draw.
TEST_F(DrawCurveTest, EveryLevelAtBothLayoutWidthsMatchesTheIndependentCurve) {
    for (bool recorded : {false, true})
        for (int width : {512, 526})
            for (int level = 1; level <= 9; ++level) {
                Draw(level, width, recorded);
                EXPECT_EQ(Difference(level, width), "")
                    << (recorded ? "recorded" : "unrecorded") << ", level " << level << ", width " << width;
            }
}

}  // namespace
