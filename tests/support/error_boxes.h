#pragma once

#include "toolkit/system/string.h"

#include <functional>
#include <vector>

// What an error box showed the user.
struct ShownErrorBox {
    String caption;
    String text;
};

// Runs the action with every error box it shows answered as a user would,
// with OK, and says what each one showed, in order.
std::vector<ShownErrorBox> ErrorBoxesShownBy(const std::function<void()>& action);
