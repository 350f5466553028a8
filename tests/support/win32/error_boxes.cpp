/*
 * Keeps a catcher alive while the action runs, then returns each caught box's caption and text in
 * order.
 */
#include "tests/support/error_boxes.h"

#include "tests/support/win32/error_box_catcher.h"

std::vector<ShownErrorBox> ErrorBoxesShownBy(const std::function<void()>& action) {
    ErrorBoxCatcher catcher;
    action();
    std::vector<ShownErrorBox> shown;
    for (const ErrorBoxCatcher::Box& box : catcher.Boxes()) shown.push_back({box.caption, box.text});
    return shown;
}
