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

void Deliver(const TNotifyEvent& handler, TObject* sender) {
    if (!handler) return;
    CallGuarded(handler, sender);
    TImage::RepaintDrawn();
}
