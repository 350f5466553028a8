#include "tests/support/drawn_levels.h"

#include "window/main_form.h"

#include <algorithm>

DrawnLevels::DrawnLevels(TCanvas& canvas) : watcher_(canvas, [this] { highest_ = std::max(highest_, Level); }) {}
