#include "tests/support/drawn_levels.h"

#include "window/main_form.h"

#include <algorithm>

DrawnLevels::DrawnLevels(TCanvas& canvas) : canvas_(canvas), previous_(canvas.OnChange) {
    canvas_.OnChange = [this] {
        if (!forwarded_ && previous_) previous_();
        forwarded_ = true;
        highest_ = std::max(highest_, Level);
        canvas_.AcknowledgeChange();
    };
    canvas_.AcknowledgeChange();
}

DrawnLevels::~DrawnLevels() { canvas_.OnChange = previous_; }
