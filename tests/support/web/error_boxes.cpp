#include "tests/support/error_boxes.h"

// The error boxes null_page.js has been asked to show so far. The page's box
// shows once the handler has returned and holds nothing up: there is none to
// answer.
extern "C" int NullPageErrorBoxes();

std::size_t ErrorBoxesShownBy(const std::function<void()>& action) {
    const int before = NullPageErrorBoxes();
    action();
    return static_cast<std::size_t>(NullPageErrorBoxes() - before);
}
