// A storm of resizes at level 9 through the real form offscreen, each one
// redrawn and repainted, beside the same storm with the drawing replaced by
// one QPainter::drawLine per segment into a picture of the same size.

#include "bench/curve_points.h"
#include "toolkit/qt/native.h"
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
    Widget(*Form1).resize(width, 700);
    QApplication::processEvents();  // the repaint
}

void Storm(benchmark::State& state) {
    int step = 0;
    for (auto _ : state) ResizeTo(StormWidths[++step % 2]);
}

void BM_ResizeStorm(benchmark::State& state) {
    Level = 9;
    Storm(state);
}

void BM_ResizeStormQPainter(benchmark::State& state) {
    Level = 9;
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
        Widget(*Form1->Image1).update();
    };
    Storm(state);
    Form1->OnResize = ours;
}

}  // namespace

BENCHMARK(BM_ResizeStorm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeStormQPainter)->Unit(benchmark::kMillisecond);
