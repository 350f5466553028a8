#include "toolkit/application/delivery.h"

#include "toolkit/application/application.h"
#include "toolkit/controls/image.h"

#include <exception>

void Deliver(const TNotifyEvent& handler, TObject* sender) {
    if (!handler) return;
    try {
        handler(sender);
    } catch (const std::exception& error) {
        // What the handler drew before it failed shows behind the error box.
        TImage::RepaintDrawn();
        Application->HandleException(sender, error);
    }
    TImage::RepaintDrawn();
}
