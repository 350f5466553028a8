#include "toolkit/controls/form.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

void PrintTo(const TWheelMove& move, std::ostream* out) {
    const char* targets[] = {"the client area up and down", "the client area sideways", "the scroll bar"};
    *out << targets[static_cast<int>(move.target)] << " by " << move.lines << " lines and " << move.pages << " pages";
}

namespace {

constexpr auto UpDown = TWheelTarget::ClientUpDown;
constexpr auto Sideways = TWheelTarget::ClientSideways;
constexpr auto Bar = TWheelTarget::ScrollBar;
constexpr int Page = TWheelScroll::Page;

struct Turn {
    const char* what;
    TWheelTurn turn;
    TWheelMove move;
};

// One wheel's turns in turn, each carrying on from those before it.
struct WheelCase {
    const char* name;
    TWheelSettings settings;
    std::vector<Turn> turns;
};

// What a platform that reports the wheel is told to move: a notch is 120
// units away from the user (up) or towards (down); its lines and columns are
// the platform's settings; fractions of them are carried while the wheel
// goes on the same way over the same thing.
TEST(WheelScroll, MovesWhatThePointerIsOverByTheSettingsOfItsPlatform) {
    const WheelCase cases[] = {
        {"a notch, three lines and three columns",
         {3, 3},
         {{"down", {-120, false, false, false}, {UpDown, 3, 0}},
          {"up", {120, false, false, false}, {UpDown, -3, 0}},
          {"tilted right", {120, true, false, false}, {Sideways, 3, 0}},
          {"tilted left", {-120, true, false, false}, {Sideways, -3, 0}},
          {"down with Shift, to the right", {-120, false, true, false}, {Sideways, 3, 0}},
          {"up with Shift, to the left", {120, false, true, false}, {Sideways, -3, 0}},
          {"down over a scroll bar, a line of it", {-120, false, false, true}, {Bar, 1, 0}},
          {"up over a scroll bar", {120, false, false, true}, {Bar, -1, 0}},
          {"tilted right over a scroll bar", {120, true, false, true}, {Bar, 1, 0}},
          {"with Shift over a scroll bar", {120, false, true, true}, {Bar, -1, 0}},
          {"three notches at once", {-360, false, false, false}, {UpDown, 9, 0}}}},
        {"a high-resolution wheel, a third and a sixth of a notch at a time",
         {3, 3},
         {{"40 down, a line", {-40, false, false, false}, {UpDown, 1, 0}},
          {"20 down, half a line", {-20, false, false, false}, {UpDown, 0, 0}},
          {"20 down, the other half", {-20, false, false, false}, {UpDown, 1, 0}},
          {"20 down, half a line again", {-20, false, false, false}, {UpDown, 0, 0}},
          {"20 up: the half down is dropped", {20, false, false, false}, {UpDown, 0, 0}},
          {"20 up, a line up with the half before", {20, false, false, false}, {UpDown, -1, 0}},
          {"20 up, half a line", {20, false, false, false}, {UpDown, 0, 0}},
          {"20 tilted left: over another thing, afresh", {-20, true, false, false}, {Sideways, 0, 0}},
          {"20 up again: the half before is dropped", {20, false, false, false}, {UpDown, 0, 0}},
          {"40 up over a scroll bar, a third of its line", {40, false, false, true}, {Bar, 0, 0}},
          {"80 up over it, a line", {80, false, false, true}, {Bar, -1, 0}}}},
        {"seven lines a notch, which 120 does not divide",
         {7, 1},
         {{"40 down, two lines and a third", {-40, false, false, false}, {UpDown, 2, 0}},
          {"40 down, two thirds more: two lines", {-40, false, false, false}, {UpDown, 2, 0}},
          {"40 down, a whole notch's seven in all", {-40, false, false, false}, {UpDown, 3, 0}},
          {"a column a notch sideways, 60 units: nothing yet", {-60, true, false, false}, {Sideways, 0, 0}},
          {"and 60 more: a column", {-60, true, false, false}, {Sideways, -1, 0}}}},
        {"a page a notch, as Windows may be set",
         {Page, 3},
         {{"down", {-120, false, false, false}, {UpDown, 0, 1}},
          {"60 down: half a page", {-60, false, false, false}, {UpDown, 0, 0}},
          {"60 down more: a page", {-60, false, false, false}, {UpDown, 0, 1}},
          {"sideways by columns still", {120, true, false, false}, {Sideways, 3, 0}},
          {"a scroll bar still a line", {-120, false, false, true}, {Bar, 1, 0}}}},
        {"no scrolling by the wheel, as it may be set",
         {0, 0},
         {{"down", {-120, false, false, false}, {UpDown, 0, 0}},
          {"tilted", {120, true, false, false}, {Sideways, 0, 0}},
          {"over a scroll bar, still its own", {-120, false, false, true}, {Bar, 1, 0}}}},
        {"a setting far beyond any page",
         {INT_MAX, INT_MAX},
         {{"down at the fastest", {-32768, false, false, false}, {UpDown, INT_MAX, 0}},
          {"up at the fastest", {32767, false, false, false}, {UpDown, -INT_MAX, 0}}}},
    };
    for (const WheelCase& c : cases) {
        TWheelScroll wheel;
        for (const Turn& turn : c.turns) EXPECT_EQ(wheel.Turned(turn.turn, c.settings), turn.move) << c.name << ": " << turn.what;
    }
}

}  // namespace
