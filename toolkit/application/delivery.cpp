#include "toolkit/application/delivery.h"

#include "toolkit/application/application.h"
#include "toolkit/controls/image.h"

#include <exception>

void Deliver(const TNotifyEvent& handler, TObject* sender) {
    if (!handler) return;
    try {
        handler(sender);
    } catch (const std::exception& error) {
        Application->HandleException(sender, error);
    }
    TImage::RepaintDrawn();
}
