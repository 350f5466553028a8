#pragma once

class TCanvas;
class TForm1;

// The highest level in force at any drawing on the main form's picture. Each
// redraw begins with a fill, which the canvas's log reports: so the level is
// read once a redraw rather than at each of its lines.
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
    TCanvas& canvas_;
    int highest_ = 0;
    int redraws_ = 0;
};
