#pragma once

#include "toolkit/controls/image.h"

#include <vector>

// Records, for every drawing operation on a picture's canvas, the pen after
// it, through the canvas's log, and the level in force: read at each fill,
// which begins a redraw, so an operation gets the level of the fill before
// it. One log at a time on a canvas.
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
    ~CanvasRecorder();
    CanvasRecorder(const CanvasRecorder&) = delete;
    CanvasRecorder& operator=(const CanvasRecorder&) = delete;

    std::vector<Operation> Operations() const;
    std::vector<TPoint> Pens() const;
    // Split at the fills, which start each redraw.
    std::vector<Redraw> Redraws() const;
    void Clear();

private:
    struct Fill {
        long long operation;
        int level;
    };

    // How many operations there have been, all of them held.
    std::size_t Recorded() const;

    TCanvas& canvas_;
    // Room for three redraws of the highest level, the most one action makes.
    std::vector<TPoint> pens_;
    std::vector<Fill> fills_;
    int levelBeforeAnyFill_ = 0;
};
