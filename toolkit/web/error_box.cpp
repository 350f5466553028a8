#include "toolkit/application/error_box.h"

#include "toolkit/web/page.h"

// The page has one window, the form's, over which the box shows.
void ShowErrorBox(const TForm*, const String& caption, const String& text) {
    PageShowError(caption.data(), Length(caption), text.data(), Length(text));
}
