// The error box, which on the page cannot wait: ShowErrorBox hands it to the
// error box queue, whose platform part opens the page's box
// (page_error_box.js) and keeps and gives back the focus.

#include "toolkit/application/error_box.h"

#include "toolkit/application/error_box_queue.h"
#include "toolkit/web/page.h"

#include <emscripten.h>

namespace {

// The page's box, page_error_box.js, which returns as it opens.
class PageErrorBox final : public TErrorBoxQueue::Platform {
public:
    void Open(const TErrorBoxQueue::Box& box) override {
        PageShowErrorBox(box.caption.data(), Length(box.caption), box.text.data(), Length(box.text));
    }
    void KeepFocus() override { PageKeepFocus(); }
    void ReturnFocus() override { PageReturnFocus(); }
};

TErrorBoxQueue& ErrorBoxes() {
    static PageErrorBox page;
    static TErrorBoxQueue boxes(page);
    return boxes;
}

}  // namespace

// The page has one window, the form's, over which the box shows; it cannot
// wait for the box to be dismissed.
void ShowErrorBox(const TForm*, const String& caption, const String& text) { ErrorBoxes().Show(caption, text); }

extern "C" EMSCRIPTEN_KEEPALIVE void WebErrorBoxClosed() { ErrorBoxes().Dismissed(); }
