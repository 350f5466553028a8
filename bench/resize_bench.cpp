// A storm of resizes at level 9 through the real form offscreen, each one
// redrawn and repainted, beside the same storm with the drawing replaced by
// one QPainter::drawLine per segment into a picture of the same size.

#include "curve/draw_curve.h"
#include "window/main_form.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

// Each resize moves the client width by a pixel, as a dragged border does.
constexpr int StormWidths[] = {600, 601};

void ResizeTo(int width) {
    Form1->resize(width, 700);
    QApplication::processEvents();  // the repaint
}

void Storm(benchmark::State& state) {
    Form1->ScrollBar1->SetPosition(9);
    int step = 0;
    for (auto _ : state) ResizeTo(StormWidths[++step % 2]);
}

void BM_ResizeStorm(benchmark::State& state) { Storm(state); }

// The pen after every segment of the level-9 curve at the form's client width now, its start first.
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

void BM_ResizeStormQPainter(benchmark::State& state) {
    Form1->ScrollBar1->SetPosition(9);
    std::map<int, std::vector<TPoint>> curves;
    for (int width : StormWidths) {
        ResizeTo(width);
        curves[Form1->ClientWidth()] = PointsOfTheCurve();
    }
    QImage picture(512, 512, QImage::Format_RGB32);
    const TNotifyEvent ours = Form1->OnResize;
    Form1->OnResize = [&](TObject*) {
        const std::vector<TPoint>& points = curves[Form1->ClientWidth()];
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        for (std::size_t i = 1; i < points.size(); ++i)
            painter.drawLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
        Form1->Image1->update();
    };
    Storm(state);
    Form1->OnResize = ours;
}

}  // namespace

BENCHMARK(BM_ResizeStorm)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ResizeStormQPainter)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
