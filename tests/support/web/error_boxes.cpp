#include "tests/support/error_boxes.h"

#include "toolkit/web/page.h"

// The error boxes null_page.js has been asked to open so far; whether one is
// open, which it then takes as closed. The page's box shows once the handler
// has returned and holds nothing up: it is answered after the action, as the
// page reports an OK, and the next one waiting opens then.
extern "C" int NullPageErrorBoxes();
extern "C" bool NullPageTakeErrorBox();
// Copies the caption (part 0) or the text (part 1) of a box opened into to,
// as much as capacity holds; says the part's whole length.
extern "C" int NullPageErrorBoxPart(int box, int part, char16_t* to, int capacity);

namespace {

String ErrorBoxPart(int box, int part) {
    String text(static_cast<std::size_t>(NullPageErrorBoxPart(box, part, nullptr, 0)), u'\0');
    NullPageErrorBoxPart(box, part, text.data(), static_cast<int>(text.size()));
    return text;
}

}  // namespace

std::vector<ShownErrorBox> ErrorBoxesShownBy(const std::function<void()>& action) {
    const int before = NullPageErrorBoxes();
    action();
    while (NullPageTakeErrorBox()) WebErrorBoxClosed();
    std::vector<ShownErrorBox> shown;
    for (int box = before; box < NullPageErrorBoxes(); ++box) shown.push_back({ErrorBoxPart(box, 0), ErrorBoxPart(box, 1)});
    return shown;
}
