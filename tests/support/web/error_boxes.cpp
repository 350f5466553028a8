#include "tests/support/error_boxes.h"

#include "toolkit/web/page.h"

// The error boxes null_page.js has been asked to open so far; whether one is
// open, which it then takes as closed. The page's box shows once the handler
// has returned and holds nothing up: it is answered after the action, as the
// page reports an OK, and the next one waiting opens then.
extern "C" int NullPageErrorBoxes();
extern "C" bool NullPageTakeErrorBox();

std::size_t ErrorBoxesShownBy(const std::function<void()>& action) {
    const int before = NullPageErrorBoxes();
    action();
    while (NullPageTakeErrorBox()) WebErrorBoxClosed();
    return static_cast<std::size_t>(NullPageErrorBoxes() - before);
}
