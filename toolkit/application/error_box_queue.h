#pragma once

#include "toolkit/system/string.h"

#include <deque>

// The error boxes of a platform whose box holds nothing up, returning as it
// opens: one shows at a time, the others wait their turn in the order they
// came, and once the last is dismissed the focus goes back to where it was
// when the first came.
class TErrorBoxQueue {
public:
    void Show(const String& caption, const String& text);
    // What the platform reports once the box that shows is dismissed.
    void Dismissed();

private:
    struct Box {
        String caption;
        String text;
    };

    // The platform's part: opens one box, modal, its OK with the focus; keeps
    // where the focus is now; gives it back there.
    static void Open(const Box& box);
    static void KeepFocus();
    static void ReturnFocus();

    // The one showing first.
    std::deque<Box> boxes_;
};
