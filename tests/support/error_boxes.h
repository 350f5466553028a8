#pragma once

#include <cstddef>
#include <functional>

// Runs the action with every error box it shows answered as a user would,
// with OK, and says how many there were.
std::size_t ErrorBoxesShownBy(const std::function<void()>& action);
