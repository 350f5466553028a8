// Lower case by the browser's own rules.

#include "toolkit/web/page.h"

String LowerCase(const String& text) {
    // Lower case is never more than twice as long, as U+0130 is.
    String lower(2 * text.size(), u'\0');
    lower.resize(static_cast<std::size_t>(PageLowerCase(text.data(), Length(text), lower.data(), Length(lower))));
    return lower;
}
