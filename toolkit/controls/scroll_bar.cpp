#include "toolkit/controls/scroll_bar.h"

#include "toolkit/system/delivery.h"

#include <algorithm>
#include <iterator>

namespace {

// The keys of a desktop scroll bar: Left and Up towards Min, Right and Down
// towards Max, a line each; Page Up and Page Down a page; Home and End the ends.
constexpr struct {
    TNavigationKey key;
    TScrollCode code;
} KeyRequests[] = {{TNavigationKey::Left, scLineUp},   {TNavigationKey::Up, scLineUp},
                   {TNavigationKey::Right, scLineDown}, {TNavigationKey::Down, scLineDown},
                   {TNavigationKey::PageUp, scPageUp},  {TNavigationKey::PageDown, scPageDown},
                   {TNavigationKey::Home, scTop},       {TNavigationKey::End, scBottom}};

}  // namespace

TScrollBar::TScrollBar(TForm& owner) : TControl(owner, CreateHandle(owner, *this)) {
    ShowRange();
    ShowPosition();
}

void TScrollBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    ShowRange();
    SetPosition(position_);
}

void TScrollBar::SetPosition(int position) {
    const int clamped = std::clamp(position, min_, max_);
    if (clamped == position_) return;
    position_ = clamped;
    ShowPosition();
    Deliver(OnChange, this);
}

// A step never goes past an end, so it cannot overflow there.
void TScrollBar::Scroll(TScrollCode code, int thumbPosition) {
    switch (code) {
    case scLineUp:
    case scPageUp: SetPosition(position_ > min_ ? position_ - 1 : min_); break;
    case scLineDown:
    case scPageDown: SetPosition(position_ < max_ ? position_ + 1 : max_); break;
    case scTrack:
    case scPosition: SetPosition(thumbPosition); break;
    case scTop: SetPosition(min_); break;
    case scBottom: SetPosition(max_); break;
    case scEndScroll: break;
    }
}

void TScrollBar::KeyPressed(TNavigationKey key) {
    const auto request =
        std::find_if(std::begin(KeyRequests), std::end(KeyRequests), [key](const auto& entry) { return entry.key == key; });
    if (request != std::end(KeyRequests)) Scroll(request->code, 0);
}
