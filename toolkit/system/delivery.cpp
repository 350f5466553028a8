#include "toolkit/system/delivery.h"

namespace {

TExceptionSink exceptionSink = nullptr;
TAfterHandler afterHandler = nullptr;

void CallGuarded(const TNotifyEvent& handler, TObject* sender) {
    try {
        handler(sender);
    } catch (const std::exception& error) {
        if (!exceptionSink) throw;
        exceptionSink(sender, error);
    }
}

}  // namespace

void SetExceptionSink(TExceptionSink sink) { exceptionSink = sink; }

void SetAfterHandler(TAfterHandler after) { afterHandler = after; }

// A form being destroyed still tells of what its going does to its windows,
// such as the client area growing as its menu bar goes; its handlers would
// draw into a picture that is gone.
void Deliver(const TNotifyEvent& handler, TComponent* sender) {
    if (!handler || sender->BeingDestroyed()) return;
    CallGuarded(handler, sender);
    if (afterHandler) afterHandler();
}
