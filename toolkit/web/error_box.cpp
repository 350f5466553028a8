// The error box, which on the page cannot wait: ShowErrorBox hands it to the
// error box queue, whose platform part opens the page's box
// (page_error_box.js) and keeps and gives back the focus.

#include "toolkit/application/error_box.h"

#include "toolkit/application/error_box_queue.h"
#include "toolkit/web/page.h"

#include <emscripten.h>

namespace {

TErrorBoxQueue& ErrorBoxes() {
    static TErrorBoxQueue boxes;
    return boxes;
}

}  // namespace

// The page has one window, the form's, over which the box shows; it cannot
// wait for the box to be dismissed.
void ShowErrorBox(const TForm*, const String& caption, const String& text) { ErrorBoxes().Show(caption, text); }

void TErrorBoxQueue::Open(const Box& box) {
    PageShowErrorBox(box.caption.data(), Length(box.caption), box.text.data(), Length(box.text));
}

void TErrorBoxQueue::KeepFocus() { PageKeepFocus(); }
void TErrorBoxQueue::ReturnFocus() { PageReturnFocus(); }

extern "C" EMSCRIPTEN_KEEPALIVE void WebErrorBoxClosed() { ErrorBoxes().Dismissed(); }
