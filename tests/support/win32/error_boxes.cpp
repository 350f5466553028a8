#include "tests/support/error_boxes.h"

#include "tests/support/win32/error_box_catcher.h"

std::size_t ErrorBoxesShownBy(const std::function<void()>& action) {
    ErrorBoxCatcher catcher;
    action();
    return catcher.Boxes().size();
}
