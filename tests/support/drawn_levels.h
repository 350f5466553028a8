#pragma once

#include "toolkit/graphics/canvas.h"

#include <functional>

// Watches every drawing operation on a canvas for the level in force. The
// canvas's own handler hears of the first operation after each NextAction,
// enough for a picture to ask for its repaint without asking at every line.
class DrawnLevels {
public:
    explicit DrawnLevels(TCanvas& canvas);
    ~DrawnLevels();
    DrawnLevels(const DrawnLevels&) = delete;
    DrawnLevels& operator=(const DrawnLevels&) = delete;

    void NextAction() { forwarded_ = false; }
    int Highest() const { return highest_; }

private:
    TCanvas& canvas_;
    std::function<void()> previous_;
    bool forwarded_ = false;
    int highest_ = 0;
};
