#include "tests/e2e/eventually.h"
#include "tests/e2e/picture_part.h"
#include "tests/e2e/running_program.h"
#include "tests/support/curve_oracle.h"

#include <X11/keysym.h>

#include <vector>

namespace {

// The control row ends at y 537 of the client area: any lower and the form
// shows a vertical scroll bar, which takes its width from the client width.
constexpr int ControlRowBottom = 537;

struct Resize {
    const char* name;
    int width;
    int clientHeight;
    int level;
};

class ResizeTest : public RunningProgramTest, public ::testing::WithParamInterface<Resize> {
protected:
    void SetLevelAndResize() {
        const Resize& resize = GetParam();
        x_->TapKey(XK_0 + static_cast<XKeySym>(resize.level));
        ASSERT_EQ(AwaitPicture(resize.level), "");
        x_->Resize(main_, resize.width, menuBarHeight_ + resize.clientHeight);
    }
};

using TallResizeTest = ResizeTest;

// With no vertical scroll bar the client width is the window's, for the
// level shown and for the next one. That comes from the mouse: Tab would
// scroll a narrow client area to bring the scroll bar into view.
TEST_P(TallResizeTest, RedrawsTheLevelForTheWindowsWidth) {
    SetLevelAndResize();
    const Resize& resize = GetParam();
    EXPECT_EQ(AwaitPicture(resize.level, resize.width, resize.clientHeight), "");

    ClickClient(LeftArrowX, ControlRowY);
    EXPECT_EQ(AwaitPicture(resize.level - 1, resize.width, resize.clientHeight), "");
}

// Wider: the curve runs past the picture's right edge and is cut there.
// Narrower: a smaller curve, of which the client area shows the left part;
// the horizontal scroll bar under it leaves the control row room.
INSTANTIATE_TEST_SUITE_P(Widths, TallResizeTest,
                         ::testing::Values(Resize{"Wider", 600, ControlRowBottom, 3},
                                           Resize{"Narrower", 300, 600, 3},
                                           Resize{"NarrowerAtLevelTwo", 300, 600, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

using ShortResizeTest = ResizeTest;

// How wide a scroll bar is depends on the style, so the test looks for the
// client width the picture was drawn for.
TEST_P(ShortResizeTest, RedrawsTheLevelForTheWidthLeftBesideTheVerticalScrollBar) {
    SetLevelAndResize();
    const Resize& resize = GetParam();
    constexpr int WidestScrollBar = 40;
    const int shownHeight = std::min(resize.clientHeight, PictureSize);
    std::vector<std::unique_ptr<TBitmap>> candidates;
    for (int width = resize.width; width > resize.width - WidestScrollBar; --width)
        candidates.push_back(TopLeft(*ExpectedPicture(resize.level, width), PictureSize, shownHeight));

    int drawnFor = 0;  // none of the candidates
    EXPECT_TRUE(Eventually([&] {
        drawnFor = 0;
        const std::unique_ptr<TBitmap> shown = CapturePicture(PictureSize, shownHeight);
        for (std::size_t i = 0; shown && i < candidates.size() && drawnFor == 0; ++i)
            if (PictureDifference(*shown, *candidates[i]).empty()) drawnFor = resize.width - static_cast<int>(i);
        return drawnFor != 0 && drawnFor < resize.width;
    })) << (drawnFor != 0 ? "drawn for the window's whole width" : "drawn for no client width near the window's");
}

INSTANTIATE_TEST_SUITE_P(Heights, ShortResizeTest,
                         ::testing::Values(Resize{"JustShort", 600, ControlRowBottom - 1, 3},
                                           Resize{"Short", 600, 400, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
