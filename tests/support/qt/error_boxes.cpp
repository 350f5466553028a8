#include "tests/support/error_boxes.h"

#include "tests/support/qt/error_box_watcher.h"

std::size_t ErrorBoxesShownBy(const std::function<void()>& action) {
    ErrorBoxWatcher watcher;
    action();
    return watcher.Boxes().size();
}
