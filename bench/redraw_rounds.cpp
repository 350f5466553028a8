// Times the level-9 redraw through the real main form, the same source on
// every platform, so that two builds can be set side by side on one machine:
// prints one line per round, the milliseconds a redraw took in that round.
// Usage: redraw_rounds [ROUNDS]

#include "curve/draw_curve.h"
#include "tests/support/main_form_fixture.h"
#include "toolkit/application/application.h"
#include "window/main_form.h"
#include "window/program_identity.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Long enough for the clock's grain not to matter, short enough for many rounds.
constexpr std::chrono::milliseconds RoundLength{100};

double MillisecondsPerRedraw() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int redraws = 0;
    Clock::duration elapsed{};
    do {
        DrawCurve();
        ++redraws;
        elapsed = Clock::now() - start;
    } while (elapsed < RoundLength);
    return std::chrono::duration<double, std::milli>(elapsed).count() / redraws;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    TApplication application(argc, argv, ProgramIdentity);
    const auto form = ShowNewMainForm();
    Level = 9;
    DrawCurve();  // a warm-up, untimed
    for (int round = 0; round < rounds; ++round) std::printf("round_ms=%.4f\n", MillisecondsPerRedraw());
    return 0;
}
