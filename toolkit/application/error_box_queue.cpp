#include "toolkit/application/error_box_queue.h"

void TErrorBoxQueue::Show(const String& caption, const String& text) {
    boxes_.push_back({caption, text});
    if (boxes_.size() > 1) return;
    platform_.KeepFocus();
    platform_.Open(boxes_.front());
}

void TErrorBoxQueue::Dismissed() {
    if (boxes_.empty()) return;
    boxes_.pop_front();
    if (boxes_.empty()) platform_.ReturnFocus();
    else platform_.Open(boxes_.front());
}
