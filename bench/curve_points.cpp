#include "bench/curve_points.h"

#include "curve/draw_curve.h"
#include "tests/support/canvas_recorder.h"
#include "window/main_form.h"

std::vector<TPoint> PointsOfTheCurve() {
    CanvasRecorder recorder(*Form1->Image1);
    DrawCurve();
    return recorder.Pens();
}
