#include "toolkit/controls/scroll_bar.h"

#include "toolkit/web/native.h"

// The page tells of every move the user asks for, by mouse or by keyboard;
// the bar moves only when told to. While the thumb is dragged, every position
// it reaches comes as it is reached.
NativePtr<TControl::Native> TScrollBar::CreateHandle(TForm& owner, TScrollBar& bar) {
    auto native = MakeNative<Native>(owner, PageControl::ScrollBar);
    native->Request = [&bar](PageRequest request, int value) {
        switch (request) {
        case PageRequest::LineLeft: bar.Scroll(scLineUp, 0); break;
        case PageRequest::LineRight: bar.Scroll(scLineDown, 0); break;
        case PageRequest::PageLeft: bar.Scroll(scPageUp, 0); break;
        case PageRequest::PageRight: bar.Scroll(scPageDown, 0); break;
        case PageRequest::Thumb: bar.Scroll(scTrack, value); break;
        case PageRequest::Home: bar.Scroll(scTop, 0); break;
        case PageRequest::End: bar.Scroll(scBottom, 0); break;
        case PageRequest::Input: break;
        }
    };
    return native;
}

void TScrollBar::ShowRange() { PageShowScrollBar(Handle().element, min_, max_, position_); }
void TScrollBar::ShowPosition() { PageShowScrollBar(Handle().element, min_, max_, position_); }
