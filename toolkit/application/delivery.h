#pragma once

#include "toolkit/system/object.h"

// Calls a handler, if one is bound, on behalf of a component, unless that is
// being destroyed. An exception that escapes the handler goes to the
// application, which shows it in its error box, and no further: it must never
// unwind through the platform's own code. Once the handler is done, every
// picture it drew on asks for its repaint.
void Deliver(const TNotifyEvent& handler, TComponent* sender);
