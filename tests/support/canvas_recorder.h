#pragma once

#include "tests/support/canvas_watcher.h"
#include "toolkit/controls/image.h"

#include <vector>

// Records, for every drawing operation on a picture's canvas, the pen after
// it and the level in force at the time.
class CanvasRecorder {
public:
    struct Operation {
        TPoint pen;
        int level;
    };
    // One call of DrawCurve: the level it drew and the lines it made.
    struct Redraw {
        int level;
        int lines;
        friend bool operator==(const Redraw&, const Redraw&) = default;
    };

    explicit CanvasRecorder(TImage& image);

    const std::vector<Operation>& Operations() const { return operations_; }
    std::vector<TPoint> Pens() const;
    // Splits the operations at the fills that start each redraw, found by
    // the pen standing at the curve's start point for the level and client
    // width of the moment. Needs a segment length of at least 1, so that no
    // line ends there.
    std::vector<Redraw> Redraws(int clientWidth) const;
    void Clear() { operations_.clear(); }

private:
    TCanvas& canvas_;
    std::vector<Operation> operations_;
    CanvasWatcher watcher_;
};
