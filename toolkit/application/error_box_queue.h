#pragma once

#include "toolkit/system/string.h"

#include <deque>

// The error boxes of a platform whose box holds nothing up, returning as it
// opens: one shows at a time, the others wait their turn in the order they
// came, and once the last is dismissed the focus goes back to where it was
// when the first came.
class TErrorBoxQueue {
public:
    struct Box {
        String caption;
        String text;
    };

    // What the platform does for the queue: opens one box, modal, its OK
    // with the focus; keeps where the focus is now; gives it back there.
    class Platform {
    public:
        virtual void Open(const Box& box) = 0;
        virtual void KeepFocus() = 0;
        virtual void ReturnFocus() = 0;

    protected:
        ~Platform() = default;
    };

    // The platform outlives the queue.
    explicit TErrorBoxQueue(Platform& platform) : platform_(platform) {}

    void Show(const String& caption, const String& text);
    // What the platform reports once the box that shows is dismissed.
    void Dismissed();

private:
    Platform& platform_;
    // The one showing first.
    std::deque<Box> boxes_;
};
