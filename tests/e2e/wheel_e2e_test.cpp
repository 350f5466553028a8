#include "tests/e2e/eventually.h"
#include "tests/e2e/picture_part.h"
#include "tests/e2e/running_program.h"
#include "tests/support/curve_oracle.h"

#include <X11/keysym.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// How many rows the second capture shows the first moved up by: the
// smallest shift under which every row it still shows is one of the first.
std::optional<int> RowsMovedUp(const TBitmap& before, const TBitmap& after) {
    for (int shift = 1; shift < before.Height(); ++shift) {
        bool same = true;
        for (int y = 0; same && y + shift < before.Height(); ++y)
            for (int x = 0; same && x < before.Width(); ++x) same = after.PixelAt(x, y) == before.PixelAt(x, y + shift);
        if (same) return shift;
    }
    return std::nullopt;
}

class WheelTest : public RunningProgramTest {};

// A window too low for its controls shows its vertical scroll bar, and a
// notch of the wheel towards the user over the picture scrolls the client
// area down, the picture with it; a notch away scrolls it back. On Windows
// by its settings, here Wine's default of three lines of the form's 16
// pixels; on Linux by Qt's scroll area's own step.
TEST_F(WheelTest, ANotchScrollsTheClientAreaDownAndBackUp) {
    constexpr int ClientHeight = 300, Shown = 500;
    x_->TapKey(XK_3);
    ASSERT_EQ(AwaitPicture(3), "");
    constexpr int WindowWidth = 600, WidestScrollBar = 40;
    x_->Resize(main_, WindowWidth, menuBarHeight_ + ClientHeight);
    // Drawn anew for the width the scroll bar leaves, however wide the style makes it.
    std::vector<std::unique_ptr<TBitmap>> candidates;
    for (int width = WindowWidth - 1; width > WindowWidth - WidestScrollBar; --width)
        candidates.push_back(TopLeft(*ExpectedPicture(3, width), Shown, ClientHeight));
    std::unique_ptr<TBitmap> before;
    ASSERT_TRUE(Eventually([&] {
        before = CapturePicture(Shown, ClientHeight);
        return before && std::any_of(candidates.begin(), candidates.end(), [&](const auto& candidate) {
                   return PictureDifference(*before, *candidate).empty();
               });
    })) << "not drawn for the width beside a vertical scroll bar";

    x_->TurnWheel(main_, 250, menuBarHeight_ + ClientHeight / 2, true);
    std::optional<int> moved;
    EXPECT_TRUE(Eventually([&] {
        const std::unique_ptr<TBitmap> shown = CapturePicture(Shown, ClientHeight);
        moved = shown ? RowsMovedUp(*before, *shown) : std::nullopt;
        return moved.has_value();
    })) << "the picture on view did not move up";
    if (UnderWine() && moved) {
        EXPECT_EQ(*moved, 48);
    }

    x_->TurnWheel(main_, 250, menuBarHeight_ + ClientHeight / 2, false);
    EXPECT_TRUE(Eventually([&] {
        const std::unique_ptr<TBitmap> shown = CapturePicture(Shown, ClientHeight);
        return shown && PictureDifference(*shown, *before).empty();
    })) << "the picture did not come back to the top";
}

}  // namespace
