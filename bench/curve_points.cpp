#include "bench/curve_points.h"

#include "curve/draw_curve.h"
#include "window/main_form.h"

std::vector<TPoint> PointsOfTheCurve() {
    TCanvas& canvas = Form1->Image1->Canvas();
    std::vector<TPoint> points;
    const auto previous = canvas.OnChange;
    canvas.OnChange = [&] {
        points.push_back(canvas.PenPos());
        canvas.AcknowledgeChange();
    };
    canvas.AcknowledgeChange();
    DrawCurve();
    canvas.OnChange = previous;
    return points;
}
