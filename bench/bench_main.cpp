// The benchmarks' entry: the real form offscreen for those that use it, and
// two summary lines at the end, the redraw's and the whole program's.

#include "tests/support/main_form_fixture.h"
#include "toolkit/application/application.h"
#include "window/program_identity.h"
#include "window/main_form.h"

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

double Ratio(double numerator, double denominator) { return denominator > 0 ? numerator / denominator : 0.0; }

// Prints as usual and keeps the medians for the summary lines; a single
// repetition, having no aggregates, stands for its own median.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Without colours, so that the summary lines start lines of their own.
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median" || (runs.size() == 1 && run.run_type == Run::RT_Iteration)) {
                Median& median = medians_[Name(run)];
                median.ms = run.GetAdjustedRealTime() * MillisecondsPer(run.time_unit);
                for (const auto& [counter, value] : run.counters) median.counters[counter] = value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    // In milliseconds; 0 for a benchmark that did not run.
    double MedianMs(const std::string& name) const {
        const auto found = medians_.find(name);
        return found == medians_.end() ? 0.0 : found->second.ms;
    }
    double MedianCounter(const std::string& name, const std::string& counter) const {
        const auto found = medians_.find(name);
        if (found == medians_.end()) return 0.0;
        const auto value = found->second.counters.find(counter);
        return value == found->second.counters.end() ? 0.0 : static_cast<double>(value->second);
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
    struct Median {
        double ms = 0.0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Median> medians_;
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
    TApplication application(argCount, args.data(), ProgramIdentity);
    const auto form = ShowNewMainForm();

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.MedianMs("BM_DrawCurve/level:9/width:512");
    const double painter = reporter.MedianMs("BM_QPainterReference");
    const double floor = reporter.MedianMs("BM_Floor");
    std::printf("summary: ours_ms=%.3f painter_ms=%.3f floor_ms=%.3f painter_ratio=%.1f floor_ratio=%.1f\n", ours,
                painter, floor, Ratio(painter, ours), Ratio(ours, floor));
    const double resize = reporter.MedianMs("BM_ResizeStorm");
    const double painterResize = reporter.MedianMs("BM_ResizeStormQPainter");
    const double startRatio = Ratio(reporter.MedianMs("BM_StartUp"), reporter.MedianMs("BM_StartUpBareWindow"));
    const double rssRatio = Ratio(reporter.MedianCounter("BM_StartUp", "peak_rss_kb"),
                                  reporter.MedianCounter("BM_StartUpBareWindow", "peak_rss_kb"));
    std::printf("summary: resize_ms=%.3f painter_resize_ms=%.3f start_ratio=%.2f rss_ratio=%.2f\n", resize,
                painterResize, startRatio, rssRatio);
    benchmark::Shutdown();
    return 0;
}
