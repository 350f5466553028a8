#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/controls/navigation_key.h"

// What the user asks of a scroll bar: a line or a page towards Min (up) or
// towards Max (down), the thumb dragged (scTrack) or let go (scPosition) at a
// position, one of the ends, or the end of a scroll.
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };

// A horizontal scroll bar that holds its own range and position: every
// position, set by the user or by the program, is first brought into
// Min..Max, and OnChange comes synchronously, only when the position then
// differs from the one it had. A line and a page are both one position:
// the arrows, clicks beside the thumb, Left/Up and Right/Down, Page Up and
// Page Down step by 1; Home and End go to Min and Max. A new one stands at 0
// in 0..100.
class TScrollBar : public TControl {
public:
    TNotifyEvent OnChange;

    explicit TScrollBar(TForm& owner);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // A max below the min is taken as the min. The position is brought into
    // the new range, and OnChange comes if that moves it.
    void SetRange(int min, int max);
    void SetPosition(int position);

private:
    // The platform's own scroll bar on the form, which reports to Scroll.
    static NativePtr<Native> CreateHandle(TForm& owner, TScrollBar& bar);
    // What the platform reports the user asked for; thumbPosition goes with
    // scTrack and scPosition.
    void Scroll(TScrollCode code, int thumbPosition);
    // What a platform whose scroll bar does not tell of the keyboard's
    // requests itself reports instead: a key pressed while the bar has the focus.
    void KeyPressed(TNavigationKey key);
    // Have the platform's own control show the range, the position; it tells
    // nothing back of what it is told.
    void ShowRange();
    void ShowPosition();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
