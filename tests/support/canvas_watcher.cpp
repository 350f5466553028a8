#include "tests/support/canvas_watcher.h"

#include <utility>

CanvasWatcher::CanvasWatcher(TCanvas& canvas, std::function<void()> onOperation)
    : canvas_(canvas), previous_(canvas.OnChange) {
    canvas_.OnChange = [this, onOperation = std::move(onOperation)] {
        if (!forwarded_ && previous_) previous_();
        forwarded_ = true;
        onOperation();
        canvas_.AcknowledgeChange();
    };
    // A change already reported, its repaint still to come, would hide the first operation.
    canvas_.AcknowledgeChange();
}

CanvasWatcher::~CanvasWatcher() { canvas_.OnChange = previous_; }
