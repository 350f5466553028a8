#include "tests/support/drawn_levels.h"

#include "window/main_form.h"

#include <algorithm>

DrawnLevels::DrawnLevels(TForm1& form) : canvas_(form.Image1->Canvas()) {
    canvas_.AttachLog({}, [this] {
        highest_ = std::max(highest_, Level);
        ++redraws_;
    });
}

DrawnLevels::~DrawnLevels() { canvas_.DetachLog(); }
