// The cost of one redraw through the real form, beside the same curve drawn
// with one QPainter::drawLine per segment and beside the floor: clearing the
// bitmap and writing the curve's pixels from a list made beforehand.

#include "bench/curve_points.h"
#include "curve/draw_curve.h"
#include "toolkit/qt/native.h"
#include "window/main_form.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void UseClientWidth(int width) {
    Widget(*Form1).resize(Widget(*Form1).width(), 700);
    Form1->SetClientWidth(width);
    if (Form1->ClientWidth() != width) std::fprintf(stderr, "client width %d, not %d\n", Form1->ClientWidth(), width);
}

void BM_DrawCurve(benchmark::State& state) {
    UseClientWidth(static_cast<int>(state.range(1)));
    Level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DrawCurve();
        benchmark::DoNotOptimize(Form1->Image1->Bitmap().ScanLine(0));
    }
    state.SetItemsProcessed(state.iterations() * (IntPower(4, Level) - 1));
}

void BM_QPainterReference(benchmark::State& state) {
    UseClientWidth(512);
    Level = 9;
    const std::vector<TPoint> points = PointsOfTheCurve();
    QImage image(512, 512, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        for (std::size_t i = 1; i < points.size(); ++i)
            painter.drawLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Floor(benchmark::State& state) {
    UseClientWidth(512);
    Level = 9;
    DrawCurve();
    const TBitmap& drawn = Form1->Image1->Bitmap();
    std::vector<int> black;
    for (int i = 0; i < 512 * 512; ++i)
        if (drawn.ScanLine(0)[i] == TBitmap::Black) black.push_back(i);
    TBitmap bitmap(512, 512);
    for (auto _ : state) {
        std::fill_n(bitmap.ScanLine(0), 512 * 512, TBitmap::White);
        for (int i : black) bitmap.ScanLine(0)[i] = TBitmap::Black;
        benchmark::DoNotOptimize(bitmap.ScanLine(0));
    }
}

BENCHMARK(BM_DrawCurve)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 9, 1), {512, 526}})
    ->ArgNames({"level", "width"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

}  // namespace
