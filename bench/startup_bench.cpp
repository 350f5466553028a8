// Start-up in a real X server: the time from starting a program until its
// first picture is on the screen, and its peak resident memory by then, for
// the program and for a bare Qt window with the same widgets.

#include "tests/e2e/child_process.h"
#include "tests/e2e/x_session.h"
#include "tests/e2e/xvfb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

long PeakResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A column down the middle of the picture, as the screen shows it: the
// picture is on view once the column holds a long run of white, and the
// curve once black crosses it too.
bool PictureOnView(const TBitmap& column, bool withCurve) {
    int run = 0;
    int longest = 0;
    bool black = false;
    for (int y = 0; y < column.Height(); ++y) {
        const TBitmap::Pixel pixel = column.PixelAt(0, y);
        run = pixel == TBitmap::White ? run + 1 : 0;
        longest = std::max(longest, run);
        black = black || pixel == TBitmap::Black;
    }
    return longest >= 100 && (!withCurve || black);
}

struct Screen {
    Xvfb server;
    XSession x{server.DisplayName()};
};

Screen& SharedScreen() {
    static Screen screen;
    return screen;
}

void StartUp(benchmark::State& state, const std::string& program, bool withCurve) {
    Screen& screen = SharedScreen();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ChildProcess child(program, {}, {"DISPLAY=" + screen.server.DisplayName(), "QT_QPA_PLATFORM=xcb"});
        bool shown = false;
        while (!shown) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30))
                throw std::runtime_error(program + " showed no picture");
            if (const auto window = screen.x.FindWindow("Curvas de Hilbert")) {
                const auto geometry = screen.x.Geometry(*window);
                if (!geometry) continue;
                const auto column = screen.x.Capture(*window, 263, 0, 1, geometry->height);
                shown = column && PictureOnView(*column, withCurve);
            }
        }
        const auto elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        state.counters["peak_rss_kb"] = static_cast<double>(PeakResidentKilobytes(child.Pid()));
        child.Stop();
    }
}

void BM_StartUp(benchmark::State& state) { StartUp(state, HILBERT_PROGRAM, true); }
void BM_StartUpBareWindow(benchmark::State& state) { StartUp(state, BARE_WINDOW_PROGRAM, false); }

}  // namespace

BENCHMARK(BM_StartUp)->UseManualTime()->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpBareWindow)->UseManualTime()->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);
