#include "tests/support/picture_repaints.h"

// How often null_page.js has been asked to repaint a picture so far.
extern "C" int NullPageRepaints();

int PictureRepaintsAfter(const std::function<void()>& action) {
    const int before = NullPageRepaints();
    action();
    return NullPageRepaints() - before;
}
