// The scroll bar, the page's own (page_scroll_bar.js): what it reports of
// the user's presses, drags and keys, turned into the control's requests.

#include "toolkit/controls/scroll_bar.h"

#include "toolkit/web/native.h"

#include <algorithm>
#include <cmath>

namespace {

// The position a thumb stands for with its left edge this far along its
// travel: the ends of the travel are the ends of the range, and between them
// the nearest position.
int ThumbPosition(int min, int max, int offset, int travel) {
    if (travel <= 0) return min;
    const double along = std::clamp(static_cast<double>(offset) / travel, 0.0, 1.0);
    return min + static_cast<int>(std::lround(along * (static_cast<double>(max) - min)));
}

}  // namespace

// The page tells of every move the user asks for, by mouse or by keyboard;
// the bar moves only when told to. While the thumb is dragged, every place
// it reaches comes as it is reached.
NativePtr<TControl::Native> TScrollBar::CreateHandle(TForm& owner, TScrollBar& bar) {
    auto native = MakeNative<Native>(owner, PageControl::ScrollBar);
    native->Request = [&bar](PageRequest request, int value, int extent) {
        switch (request) {
        case PageRequest::LineLeft: bar.Scroll(scLineUp, 0); break;
        case PageRequest::LineRight: bar.Scroll(scLineDown, 0); break;
        case PageRequest::PageLeft: bar.Scroll(scPageUp, 0); break;
        case PageRequest::PageRight: bar.Scroll(scPageDown, 0); break;
        case PageRequest::Thumb: bar.Scroll(scTrack, ThumbPosition(bar.min_, bar.max_, value, extent)); break;
        case PageRequest::Key: bar.KeyPressed(static_cast<TNavigationKey>(value)); break;
        case PageRequest::Input: break;
        }
    };
    return native;
}

void TScrollBar::ShowRange() { PageShowScrollBar(Handle().element, min_, max_, position_); }
void TScrollBar::ShowPosition() { PageShowScrollBar(Handle().element, min_, max_, position_); }
