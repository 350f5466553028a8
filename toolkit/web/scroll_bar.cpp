#include "toolkit/controls/scroll_bar.h"

#include "toolkit/application/delivery.h"
#include "toolkit/web/native.h"

#include <algorithm>

// The page tells of every move the user asks for, by mouse or by keyboard;
// the bar moves only when told to. Clicks beside the thumb step by 1, as the
// arrows do; while the thumb is dragged, every position it reaches is set.
TScrollBar::TScrollBar(TForm& owner) : TControl(owner, std::make_unique<Native>(owner, PageControl::ScrollBar)) {
    Handle().Request = [this](PageRequest request, int value) {
        switch (request) {
        case PageRequest::LineLeft:
        case PageRequest::PageLeft: SetPosition(Position() - 1); break;
        case PageRequest::LineRight:
        case PageRequest::PageRight: SetPosition(Position() + 1); break;
        case PageRequest::Thumb: SetPosition(value); break;
        case PageRequest::Home: SetPosition(Min()); break;
        case PageRequest::End: SetPosition(Max()); break;
        case PageRequest::Input: break;
        }
    };
    PageShowScrollBar(Handle().element, Min(), Max(), Position());
}

int TScrollBar::Min() const { return Handle().min; }
int TScrollBar::Max() const { return Handle().max; }
int TScrollBar::Position() const { return Handle().position; }

void TScrollBar::SetRange(int min, int max) {
    Native& native = Handle();
    native.min = min;
    native.max = max;
    PageShowScrollBar(native.element, min, max, native.position);
}

// FIXME: to the neutral TScrollBar, with the range and position, once it keeps them.
void TScrollBar::SetPosition(int position) {
    Native& native = Handle();
    const int clamped = std::clamp(position, native.min, std::max(native.min, native.max));
    if (clamped == native.position) return;
    native.position = clamped;
    PageShowScrollBar(native.element, native.min, native.max, clamped);
    Deliver(OnChange, this);
}
