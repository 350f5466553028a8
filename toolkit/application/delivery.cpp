#include "toolkit/application/delivery.h"

#include "toolkit/application/application.h"
#include "toolkit/controls/image.h"

#include <exception>

void CallGuarded(const TNotifyEvent& handler, TObject* sender) {
    try {
        handler(sender);
    } catch (const std::exception& error) {
        Application->HandleException(sender, error);
    }
}

// A form being destroyed still tells of what its going does to its windows,
// such as the client area growing as its menu bar goes; its handlers would
// draw into a picture that is gone.
void Deliver(const TNotifyEvent& handler, TComponent* sender) {
    if (!handler || sender->BeingDestroyed()) return;
    CallGuarded(handler, sender);
    TImage::RepaintDrawn();
}
