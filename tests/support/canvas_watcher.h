#pragma once

#include "toolkit/graphics/canvas.h"

#include <functional>

// Hears of every drawing operation on a canvas, which reports only the first
// of a burst unless acknowledged. The canvas's own handler hears of the first
// operation after the watcher starts: enough for a picture to ask for its
// repaint without asking at every line.
class CanvasWatcher {
public:
    CanvasWatcher(TCanvas& canvas, std::function<void()> onOperation);
    ~CanvasWatcher();
    CanvasWatcher(const CanvasWatcher&) = delete;
    CanvasWatcher& operator=(const CanvasWatcher&) = delete;

private:
    TCanvas& canvas_;
    std::function<void()> previous_;
    bool forwarded_ = false;
};
