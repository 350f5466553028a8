#pragma once

#include "toolkit/system/object.h"

#include <functional>
#include <utility>
#include <vector>

class TCanvas;
class TForm1;

// The highest level in force at any drawing on the main form's picture.
//
// Level changes only in the form's handlers, and each redraw is the first
// drawing since a handler began or since one that it set off returned. The
// canvas, acknowledged at each of those moments, reports that first drawing:
// so the level is read once a redraw rather than at each of its lines.
class DrawnLevels {
public:
    explicit DrawnLevels(TForm1& form);
    ~DrawnLevels();
    DrawnLevels(const DrawnLevels&) = delete;
    DrawnLevels& operator=(const DrawnLevels&) = delete;

    int Highest() const { return highest_; }
    // How many redraws there have been.
    int Redraws() const { return redraws_; }

private:
    void Acknowledge(TNotifyEvent& handler);

    TCanvas& canvas_;
    std::function<void()> canvasHandler_;
    // Each handler the form had, beside where it belongs.
    std::vector<std::pair<TNotifyEvent*, TNotifyEvent>> handlers_;
    int highest_ = 0;
    int redraws_ = 0;
};
