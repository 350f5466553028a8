#pragma once

#include "tests/support/canvas_watcher.h"

// The highest level in force at any drawing operation on a canvas.
class DrawnLevels {
public:
    explicit DrawnLevels(TCanvas& canvas);

    // Lets the canvas's own handler hear of the next operation.
    void NextAction() { watcher_.NextAction(); }
    int Highest() const { return highest_; }

private:
    int highest_ = 0;
    CanvasWatcher watcher_;
};
