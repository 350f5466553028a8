#pragma once

#include "toolkit/controls/control.h"

#include <QScrollBar>

// A horizontal scroll bar whose every position, set by the user or by the
// program, is first brought into Min..Max. OnChange comes synchronously, and
// only when the position then differs from the one it had. Arrows and clicks
// beside the thumb step by 1; with the focus, Left/Up and Right/Down step
// by 1, Page Up and Page Down by a page, Home and End go to Min and Max.
class TScrollBar : public TControl<QScrollBar> {
public:
    TNotifyEvent OnChange;

    explicit TScrollBar(TForm& owner);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    void SetRange(int min, int max) { setRange(min, max); }
    void SetPosition(int position) { setValue(position); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
