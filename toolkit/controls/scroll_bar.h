#pragma once

#include "toolkit/controls/control.h"

// A horizontal scroll bar whose every position, set by the user or by the
// program, is first brought into Min..Max. OnChange comes synchronously, and
// only when the position then differs from the one it had. Arrows and clicks
// beside the thumb step by 1; with the focus, Left/Up and Right/Down step
// by 1, Page Up and Page Down by a page, Home and End go to Min and Max.
class TScrollBar : public TControl {
public:
    TNotifyEvent OnChange;

    explicit TScrollBar(TForm& owner);

    int Min() const;
    int Max() const;
    int Position() const;
    void SetRange(int min, int max);
    void SetPosition(int position);
};
