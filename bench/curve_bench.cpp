// The cost of one redraw through the real form, beside the same curve drawn
// with one QPainter::drawLine per segment and beside the floor: clearing the
// bitmap and writing the curve's pixels from a list made beforehand.

#include "curve/draw_curve.h"
#include "toolkit/application/application.h"
#include "window/main_form.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

void UseClientWidth(int width) {
    Form1->resize(Form1->width(), 700);
    Form1->SetClientWidth(width);
    if (Form1->ClientWidth() != width) std::fprintf(stderr, "client width %d, not %d\n", Form1->ClientWidth(), width);
}

void BM_DrawCurve(benchmark::State& state) {
    UseClientWidth(static_cast<int>(state.range(1)));
    Level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DrawCurve();
        benchmark::DoNotOptimize(Form1->Image1->Bitmap()->ScanLine(0));
    }
    state.SetItemsProcessed(state.iterations() * (IntPower(4, Level) - 1));
}

// The pen after every line of the level-9 curve at width 512, its start first.
std::vector<TPoint> LevelNinePoints() {
    UseClientWidth(512);
    Level = 9;
    TCanvas& canvas = Form1->Image1->Canvas();
    std::vector<TPoint> points;
    auto previous = canvas.OnChange;
    canvas.OnChange = [&] {
        points.push_back(canvas.PenPos());
        canvas.AcknowledgeChange();
    };
    canvas.AcknowledgeChange();
    DrawCurve();
    canvas.OnChange = previous;
    return points;  // the fill leaves the pen at the start
}

void BM_QPainterReference(benchmark::State& state) {
    const std::vector<TPoint> points = LevelNinePoints();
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
    const TBitmap& drawn = *Form1->Image1->Bitmap();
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

// Prints as usual and keeps the medians for the summary line; a single
// repetition, having no aggregates, stands for its own median.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median" || (runs.size() == 1 && run.run_type == Run::RT_Iteration))
                medianMs_[Name(run)] = run.GetAdjustedRealTime() * MillisecondsPer(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    double Median(const std::string& name) const {
        const auto found = medianMs_.find(name);
        return found == medianMs_.end() ? 0.0 : found->second;
    }

private:
    // The benchmark and its arguments, without the repetitions.
    static std::string Name(const Run& run) {
        const std::string& args = run.run_name.args;
        return run.run_name.function_name + (args.empty() ? "" : "/" + args);
    }
    static double MillisecondsPer(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-6;
        case benchmark::kMicrosecond: return 1e-3;
        case benchmark::kMillisecond: return 1.0;
        case benchmark::kSecond: return 1e3;
        }
        return 1.0;
    }
    std::map<std::string, double> medianMs_;
};

// The machine's speed drifts by up to a factor of two within a run: many
// short repetitions, shuffled among all the benchmarks, let the drift fall
// alike on each, so that the medians compare. Flags given on the command
// line come later and win.
std::vector<char*> WithDefaultFlags(int argc, char** argv) {
    static std::string defaults[] = {
        "--benchmark_repetitions=25",
        "--benchmark_min_time=0.1",
        "--benchmark_enable_random_interleaving=true",
        "--benchmark_display_aggregates_only=true",
    };
    std::vector<char*> args = {argv[0]};
    for (std::string& flag : defaults) args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> args = WithDefaultFlags(argc, argv);
    int argCount = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&argCount, args.data());
    TApplication application(argCount, args.data());
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->Complete();
    form->show();
    QApplication::processEvents();

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.Median("BM_DrawCurve/level:9/width:512");
    const double painter = reporter.Median("BM_QPainterReference");
    const double floor = reporter.Median("BM_Floor");
    std::printf("summary: ours_ms=%.3f painter_ms=%.3f floor_ms=%.3f painter_ratio=%.1f floor_ratio=%.1f\n", ours,
                painter, floor, ours > 0 ? painter / ours : 0.0, floor > 0 ? ours / floor : 0.0);
    benchmark::Shutdown();
    Form1 = nullptr;
    return 0;
}
