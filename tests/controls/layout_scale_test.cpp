#include "tests/support/rect_printing.h"
#include "toolkit/controls/layout_scale.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The picture and the scroll bar of the main form's layout: a control at the
// origin, and one off it whose edges round apart.
constexpr TRect LayoutPicture{0, 0, 512, 512};
constexpr TRect LayoutScrollBar{144, 512, 513, 537};

struct Screen {
    const char* name;
    double logicalDotsPerInch;
    double devicePixelRatio;
    // The font's text height as measured there; none where it is taken as the
    // layout's grown with the density.
    std::optional<int> measuredTextHeight;
    // What the layout becomes there.
    int textHeight;
    int fontPixelHeight;  // of the layout's 11
    TRect picture;
    TRect scrollBar;
};

const Screen Screens[] = {
    // At the layout's density nothing is scaled, whatever the font measures.
    {"96 dpi, the font 13 high", 96, 1, 13, 13, 11, LayoutPicture, LayoutScrollBar},
    {"96 dpi, the font 12 high", 96, 1, 12, 13, 11, LayoutPicture, LayoutScrollBar},
    {"96 dpi, the font 16 high", 96, 1, 16, 13, 11, LayoutPicture, LayoutScrollBar},
    // Elsewhere the font grows with the density, and the controls with its text height.
    {"120 dpi, the font 16 high", 120, 1, 16, 16, 14, {0, 0, 630, 630}, {177, 630, 631, 661}},
    {"144 dpi, the font 19 high", 144, 1, 19, 19, 17, {0, 0, 748, 748}, {210, 748, 749, 785}},
    {"72 dpi, the font 10 high", 72, 1, 10, 10, 8, {0, 0, 394, 394}, {111, 394, 395, 413}},
    // ... unless the text height comes out at 13 again.
    {"120 dpi, the font 13 high", 120, 1, 13, 13, 14, LayoutPicture, LayoutScrollBar},
    // Device-pixel ratios, the text height grown with them.
    {"96 dpi at a ratio of 1", 96, 1, std::nullopt, 13, 11, LayoutPicture, LayoutScrollBar},
    {"96 dpi at a ratio of 1.5", 96, 1.5, std::nullopt, 20, 11, {0, 0, 788, 788}, {222, 788, 790, 826}},
    {"96 dpi at a ratio of 2", 96, 2, std::nullopt, 26, 11, {0, 0, 1024, 1024}, {288, 1024, 1026, 1074}},
};

TLayoutScale ScaleOf(const Screen& screen) {
    return screen.measuredTextHeight
               ? TLayoutScale(screen.logicalDotsPerInch, screen.devicePixelRatio, *screen.measuredTextHeight)
               : TLayoutScale(screen.logicalDotsPerInch, screen.devicePixelRatio);
}

TEST(LayoutScale, ScalesTheControlsOnlyOffTheLayoutsDensityAndByTheTextHeight) {
    for (const Screen& screen : Screens) {
        SCOPED_TRACE(screen.name);
        const TLayoutScale scale = ScaleOf(screen);
        EXPECT_EQ(scale.TextHeight(), screen.textHeight);
        EXPECT_EQ(scale.FontPixelHeight(11), screen.fontPixelHeight);
        EXPECT_EQ(scale.ControlBounds(LayoutPicture), screen.picture);
        EXPECT_EQ(scale.ControlBounds(LayoutScrollBar), screen.scrollBar);
    }
}

}  // namespace
