#include "tests/support/curve_oracle.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/main_form_layout.h"
#include "toolkit/qt/native.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <sstream>
#include <string>

// Run once for each device-pixel ratio in QT_SCALE_FACTOR: what the layout
// becomes in device pixels, and what the screen shows of the picture.
namespace {

struct Density {
    double ratio;
    int textHeight;   // round(13 × 96 × ratio / 96)
    int pictureSize;  // 512 × textHeight / 13, rounded
};
constexpr Density Densities[] = {{1, 13, 512}, {1.5, 20, 788}, {2, 26, 1024}};

double Ratio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

int Floor(double value) { return static_cast<int>(std::floor(value)); }
int Ceil(double value) { return static_cast<int>(std::ceil(value)); }

// Empty when every pixel of `region` of the screen image that falls on the
// picture, whose top left lies at `origin`, is the bitmap's pixel there.
std::string ShownDifference(const QImage& shown, QPoint origin, const QRect& region, const TBitmap& picture) {
    const QImage pixels = shown.convertToFormat(QImage::Format_RGB32);
    std::ostringstream out;
    int differing = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QPoint at(x - origin.x(), y - origin.y());
            if (at.x() < 0 || at.y() < 0 || at.x() >= picture.Width() || at.y() >= picture.Height()) continue;
            const QRgb expected = picture.PixelAt(at.x(), at.y());
            if (pixels.pixel(x, y) != expected && differing++ == 0)
                out << "picture pixel (" << at.x() << ", " << at.y() << ") shows as " << std::hex << pixels.pixel(x, y)
                    << ", not " << expected << std::dec;
        }
    if (differing > 0) out << "; " << differing << " pixels differ";
    return out.str();
}

class ScaledFormTest : public MainFormTest {
protected:
    void SetUp() override {
        for (const Density& density : Densities)
            if (density.ratio == Ratio()) density_ = &density;
        ASSERT_NE(density_, nullptr) << "no expectations for a device-pixel ratio of " << Ratio();
        MainFormTest::SetUp();
    }

    // A layout length in device pixels.
    int Scaled(int length) const { return static_cast<int>(std::lround(length * density_->textHeight / 13.0)); }

    static QScrollArea& Scroller() { return *qobject_cast<QScrollArea*>(Widget(*Form1).centralWidget()); }
    static QWidget& Viewport() { return *ClientArea(*Form1).parentWidget(); }

    const Density* density_ = nullptr;
};

TEST_F(ScaledFormTest, TextHeightFollowsTheScreensDensity) {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    EXPECT_EQ(std::lround(13 * screen.logicalDotsPerInch() * screen.devicePixelRatio() / 96), density_->textHeight);
    EXPECT_EQ(Form1->Scale().TextHeight(), density_->textHeight);
}

// Qt places widgets in whole logical pixels: each edge of a control goes to
// the first of them at or past its device position.
TEST_F(ScaledFormTest, ControlsTakeTheirLayoutScaledByTheTextHeight) {
    EXPECT_EQ(Form1->Image1->Width(), density_->pictureSize);
    for (const ControlLayout& c : MainFormLayout) {
        const TControl& control = c.control(*Form1);
        EXPECT_EQ(control.Width(), Scaled(c.width)) << c.name;
        EXPECT_EQ(control.Height(), Scaled(c.height)) << c.name;
        const QRect logical = control.Handle().widget->geometry();
        const int edges[][2] = {{logical.left(), Scaled(c.left)},
                                {logical.top(), Scaled(c.top)},
                                {logical.left() + logical.width(), Scaled(c.left) + control.Width()},
                                {logical.top() + logical.height(), Scaled(c.top) + control.Height()}};
        for (const auto& [logicalEdge, deviceEdge] : edges) {
            EXPECT_GE(logicalEdge * Ratio(), deviceEdge) << c.name;
            EXPECT_LT(logicalEdge * Ratio(), deviceEdge + Ratio()) << c.name;
        }
    }
}

// The window keeps its size in device pixels, so a larger layout scrolls,
// and the curve is laid out for what the vertical scroll bar leaves.
TEST_F(ScaledFormTest, ClientWidthIsTheViewportsInDevicePixels) {
    EXPECT_NEAR(Scroller().width() * Ratio(), MainFormClientWidth, Ratio() / 2);
    EXPECT_NEAR(Form1->ClientWidth(), Viewport().width() * Ratio(), 0.5);
    const bool scrolls = Ratio() > 1;
    EXPECT_EQ(Scroller().verticalScrollBar()->isVisible(), scrolls);
    EXPECT_EQ(Scroller().horizontalScrollBar()->isVisible(), scrolls);
    EXPECT_EQ(Form1->ClientWidth() < MainFormClientWidth, scrolls);
}

TEST_F(ScaledFormTest, RedrawnBitmapIsTheCurveAtItsDeviceSize) {
    for (int level : {1, 4, 7, 9}) {
        Form1->ScrollBar1->SetPosition(level);
        const TBitmap& picture = Form1->Image1->Bitmap();
        EXPECT_EQ(picture.Width(), density_->pictureSize);
        EXPECT_EQ(picture.Height(), density_->pictureSize);
        EXPECT_EQ(PictureDifference(picture, *ExpectedPicture(level, Form1->ClientWidth(), density_->pictureSize,
                                                              density_->pictureSize)),
                  "")
            << "level " << level;
    }
}

// grab() paints in device pixels: lines one device pixel wide, no blur.
TEST_F(ScaledFormTest, PictureShowsItsBitmapOnePixelToOneDevicePixel) {
    for (int level : {1, 5, 7}) {
        Form1->ScrollBar1->SetPosition(level);
        const TBitmap& picture = Form1->Image1->Bitmap();
        const QImage shown = Widget(*Form1->Image1).grab().toImage();
        ASSERT_GE(shown.width(), picture.Width());
        ASSERT_GE(shown.height(), picture.Height());
        EXPECT_EQ(ShownDifference(shown, {0, 0}, QRect(0, 0, picture.Width(), picture.Height()), picture), "")
            << "level " << level;
    }
}

// A scroll by an odd number of logical pixels at a ratio of 1.5 moves the
// picture by a whole and a half device pixels; it must still show whole, with
// nothing painted over it: its first rows and columns when scrolled near the
// start, its last ones near the end.
TEST_F(ScaledFormTest, ScrolledPictureStaysWholeAndSharpInItsWindow) {
    Form1->ScrollBar1->SetPosition(6);
    QScrollBar& across = *Scroller().horizontalScrollBar();
    QScrollBar& down = *Scroller().verticalScrollBar();
    for (int step : {0, 1, 2, 3})
        for (bool fromEnd : {false, true}) {
            across.setValue(fromEnd ? across.maximum() - step : step);
            down.setValue(fromEnd ? down.maximum() - step : step);
            QCoreApplication::sendPostedEvents();
            const QImage window = Widget(*Form1).grab().toImage();
            // The device pixels wholly inside the viewport.
            const QRectF viewport(QPointF(Viewport().mapTo(&Widget(*Form1), QPoint(0, 0))) * Ratio(),
                                  QSizeF(Viewport().size()) * Ratio());
            const QRect region(QPoint(Ceil(viewport.left()), Ceil(viewport.top())),
                               QPoint(Floor(viewport.right()) - 1, Floor(viewport.bottom()) - 1));
            // Where the picture lies, give or take the half device pixel that logical pixels cannot place.
            const QPointF origin = QPointF(Widget(*Form1->Image1).mapTo(&Widget(*Form1), QPoint(0, 0))) * Ratio();
            std::string differences;
            bool whole = false;
            for (int x : {Floor(origin.x()), Ceil(origin.x())})
                for (int y : {Floor(origin.y()), Ceil(origin.y())}) {
                    const std::string difference = ShownDifference(window, {x, y}, region, Form1->Image1->Bitmap());
                    whole = whole || difference.empty();
                    differences += "\n  at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + difference;
                }
            EXPECT_TRUE(whole) << "scrolled by " << across.value() << ", " << down.value() << differences;
        }
}

}  // namespace
