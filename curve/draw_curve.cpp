#include "curve/draw_curve.h"

#include "curve/hilbert.h"
#include "window/main_form.h"

int IntPower(int base, int exponent) {
    int result = 1;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

// The curve fills a W × W square at the top-left of the picture, W being the
// client width: the height of the window plays no part, and what falls
// outside the picture is clipped.
void DrawCurve() {
    const int width = Form1->ClientWidth();
    const int len = width / IntPower(2, Level);
    const int halfCell = width / IntPower(2, Level + 1);
    TImage& image = *Form1->Image1;
    TCanvas& canvas = image.Canvas();
    canvas.MoveTo(width - halfCell, halfCell);
    canvas.FillRect({0, 0, image.Width(), image.Height()});
    HilbertA(Level, len);
}
