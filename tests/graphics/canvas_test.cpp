#include "toolkit/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// Rows of pixels as '#' (black) and '.' (white).
std::vector<std::string> Rows(const TBitmap::Pixel* pixels, int width, int height) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) row += pixels[y * width + x] == TBitmap::Black ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Rows(const TBitmap& bitmap) {
    return Rows(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height());
}

struct LineCase {
    const char* name;
    TPoint from;
    TPoint to;
    std::vector<std::string> picture;
};

class CanvasLineTest : public ::testing::TestWithParam<LineCase> {};

// A line covers its start pixel and every pixel up to, not including, its end.
// The 6 × 4 picture lies between two white guard rows of one buffer: its rows
// have no padding, so a pixel written just past any edge shows, either in a
// guard row or at the far end of a neighbouring row of the picture. A log
// sends every line down the careful path, which must draw the same.
TEST_P(CanvasLineTest, CoversStartButNotEndAndClipsAtTheEdges) {
    const LineCase& c = GetParam();
    constexpr int width = 6, height = 4;
    for (const bool logged : {false, true}) {
        SCOPED_TRACE(logged ? "with a log" : "without a log");
        std::vector<TBitmap::Pixel> buffer((height + 2) * width, TBitmap::White);
        TCanvas canvas(buffer.data() + width, width, height);
        std::vector<TPoint> log(1);
        if (logged) canvas.AttachLog(log, nullptr);
        canvas.MoveTo(c.from.X, c.from.Y);
        canvas.LineTo(c.to.X, c.to.Y);
        std::vector<std::string> expected = c.picture;
        expected.insert(expected.begin(), "......");
        expected.push_back("......");
        EXPECT_EQ(Rows(buffer.data(), width, height + 2), expected);
        EXPECT_EQ(canvas.PenPos(), c.to);
        if (logged) {
            EXPECT_EQ(canvas.LogLength(), 1);
            EXPECT_EQ(log[0], c.to);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CanvasLineTest,
    ::testing::Values(
        LineCase{"Rightwards", {1, 1}, {4, 1}, {"......", ".###..", "......", "......"}},
        LineCase{"Leftwards", {4, 1}, {1, 1}, {"......", "..###.", "......", "......"}},
        LineCase{"Downwards", {2, 0}, {2, 3}, {"..#...", "..#...", "..#...", "......"}},
        LineCase{"Upwards", {2, 3}, {2, 0}, {"......", "..#...", "..#...", "..#..."}},
        LineCase{"ZeroLength", {2, 2}, {2, 2}, {"......", "......", "......", "......"}},
        LineCase{"OneLong", {0, 0}, {1, 0}, {"#.....", "......", "......", "......"}},
        LineCase{"ClippedAtTheLeftEdge", {2, 2}, {-5, 2}, {"......", "......", "###...", "......"}},
        LineCase{"ClippedAtTheRightEdge", {3, 0}, {100, 0}, {"...###", "......", "......", "......"}},
        LineCase{"ClippedAtTheBottomEdge", {5, 1}, {5, 9}, {"......", ".....#", ".....#", ".....#"}},
        LineCase{"EndingJustOutsideCoversTheLastColumn", {4, 3}, {6, 3}, {"......", "......", "......", "....##"}},
        LineCase{"StartingJustOutsideCoversTheLastColumn", {6, 3}, {3, 3}, {"......", "......", "......", "....##"}},
        LineCase{"WhollyOutside", {-3, 1}, {-1, 1}, {"......", "......", "......", "......"}},
        LineCase{"AlongARowOutside", {0, -1}, {6, -1}, {"......", "......", "......", "......"}},
        LineCase{"AlongTheRowBelow", {0, 4}, {6, 4}, {"......", "......", "......", "......"}},
        LineCase{"AlongTheColumnToTheRight", {6, 0}, {6, 4}, {"......", "......", "......", "......"}},
        LineCase{"AcrossFromFarOutside", {-2147483647, 0}, {2147483647, 0}, {"######", "......", "......", "......"}},
        // Spans as long as an int's range, whose ends and lengths a 32-bit
        // word holds only if they wrap.
        LineCase{"LeftwardsAcrossTheIntRange", {IntMax, 0}, {IntMin, 0}, {"######", "......", "......", "......"}},
        LineCase{"UpwardsAcrossTheIntRange", {5, IntMax}, {5, IntMin}, {".....#", ".....#", ".....#", ".....#"}},
        LineCase{"DownwardsAcrossTheIntRange", {0, IntMin}, {0, IntMax}, {"#.....", "#.....", "#.....", "#....."}},
        LineCase{"LeftwardsFromTheLargestInt", {IntMax, 3}, {3, 3}, {"......", "......", "......", "....##"}},
        LineCase{"RightwardsFromTheSmallestInt", {IntMin, 2}, {2, 2}, {"......", "......", "##....", "......"}},
        LineCase{"WhollyOutsideUpToTheLargestInt", {6, 1}, {IntMax, 1}, {"......", "......", "......", "......"}},
        LineCase{"WhollyOutsideFromTheSmallestInt", {IntMin, 1}, {0, 1}, {"......", "......", "......", "......"}},
        LineCase{"ZeroLengthAtTheSmallestInt", {IntMin, IntMin}, {IntMin, IntMin}, {"......", "......", "......", "......"}},
        LineCase{"Diagonal", {0, 0}, {3, 3}, {"#.....", ".#....", "..#...", "......"}},
        LineCase{"Shallow", {0, 0}, {6, 2}, {"##....", "..###.", ".....#", "......"}},
        LineCase{"ShallowClippedAtTheRightEdge", {3, 1}, {7, 3}, {"......", "...##.", ".....#", "......"}}),
    [](const auto& test) { return test.param.name; });

TEST(Canvas, NewBitmapIsWhiteAndFillClipsToIt) {
    TBitmap bitmap(4, 3);
    EXPECT_EQ(Rows(bitmap), (std::vector<std::string>{"....", "....", "...."}));
    TCanvas& canvas = bitmap.Canvas();
    canvas.MoveTo(0, 1);
    canvas.LineTo(4, 1);
    canvas.MoveTo(1, 0);
    canvas.LineTo(1, 3);
    canvas.FillRect({-5, -5, 3, 2});  // the right and bottom edges are exclusive
    EXPECT_EQ(Rows(bitmap), (std::vector<std::string>{"....", "...#", ".#.."}));
    canvas.FillRect({0, 0, 100, 100});
    EXPECT_EQ(Rows(bitmap), (std::vector<std::string>{"....", "....", "...."}));
}

TEST(Canvas, FillDoesNotMoveThePen) {
    TBitmap bitmap(4, 4);
    bitmap.Canvas().MoveTo(3, 2);
    bitmap.Canvas().FillRect({0, 0, 4, 4});
    EXPECT_EQ(bitmap.Canvas().PenPos(), (TPoint{3, 2}));
}

// Every drawing operation marks the canvas, even one that changed no pixel;
// moving or reading the pen does not.
TEST(Canvas, MarksEveryDrawingOperationUntilCleared) {
    TBitmap bitmap(4, 4);
    TCanvas& canvas = bitmap.Canvas();
    canvas.MoveTo(1, 1);
    (void)canvas.PenPos();
    EXPECT_FALSE(canvas.Drawn());
    const struct {
        const char* name;
        void (*draw)(TCanvas&);
    } operations[] = {
        {"line", [](TCanvas& c) { c.LineTo(3, 1); }},
        {"zero-length line", [](TCanvas& c) { c.LineTo(c.PenPos().X, c.PenPos().Y); }},
        {"line wholly outside", [](TCanvas& c) { c.LineTo(-10, 1); }},
        {"slanted line", [](TCanvas& c) { c.LineTo(2, 3); }},
        {"empty fill", [](TCanvas& c) { c.FillRect({2, 2, 2, 2}); }},
        {"fill", [](TCanvas& c) { c.FillRect({0, 0, 4, 4}); }},
    };
    for (const auto& operation : operations) {
        canvas.ClearDrawn();
        operation.draw(canvas);
        EXPECT_TRUE(canvas.Drawn()) << operation.name;
        canvas.MoveTo(0, 0);
        EXPECT_TRUE(canvas.Drawn()) << operation.name;
    }
    canvas.ClearDrawn();
    EXPECT_FALSE(canvas.Drawn());
}

// The log keeps the pen after each operation while it has room and counts
// them all; a fill calls its handler once logged. Detached, it hears nothing
// more, and lines take the fast path again.
TEST(Canvas, LogFollowsEveryOperationWhileAttached) {
    TBitmap bitmap(4, 4);
    TCanvas& canvas = bitmap.Canvas();
    std::vector<TPoint> log(3);
    std::vector<long long> fills;
    canvas.AttachLog(log, [&] { fills.push_back(canvas.LogLength()); });
    canvas.MoveTo(1, 1);
    canvas.LineTo(3, 1);
    canvas.LineTo(0, 3);
    canvas.FillRect({0, 0, 2, 2});
    canvas.LineTo(0, -7);
    EXPECT_EQ(canvas.LogLength(), 4);
    EXPECT_EQ(log, (std::vector<TPoint>{{3, 1}, {0, 3}, {0, 3}}));
    EXPECT_EQ(fills, std::vector<long long>{3});

    canvas.DetachLog();
    canvas.FillRect({0, 0, 4, 4});
    canvas.MoveTo(0, 3);
    canvas.LineTo(4, 3);
    EXPECT_EQ(canvas.LogLength(), 4);
    EXPECT_EQ(fills.size(), 1u);
    EXPECT_EQ(Rows(bitmap), (std::vector<std::string>{"....", "....", "....", "####"}));
}

TEST(Canvas, EmptyBitmapClipsEverything) {
    TBitmap bitmap(0, -3);
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    bitmap.Canvas().LineTo(5, 0);
    bitmap.Canvas().LineTo(5, 5);
    bitmap.Canvas().LineTo(0, 0);
    bitmap.Canvas().FillRect({0, 0, 5, 5});
    EXPECT_EQ(bitmap.Canvas().PenPos(), (TPoint{0, 0}));
}

}  // namespace
