/*
 * Runs the action under a watcher that answers its message boxes, then returns each noted caption
 * and text in order.
 */
#include "tests/support/error_boxes.h"

#include "tests/support/qt/error_box_watcher.h"
#include "toolkit/qt/string.h"

std::vector<ShownErrorBox> ErrorBoxesShownBy(const std::function<void()>& action) {
    ErrorBoxWatcher watcher;
    action();
    std::vector<ShownErrorBox> shown;
    for (const ErrorBoxWatcher::Box& box : watcher.Boxes()) shown.push_back({FromQString(box.caption), FromQString(box.text)});
    return shown;
}
