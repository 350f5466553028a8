#pragma once

#include "toolkit/system/object.h"

// Calls a handler on behalf of a component. An exception that escapes it
// goes to the application, to its OnException if that is set, else to its
// error box, and no further: it must never unwind through the platform's own
// code.
void CallGuarded(const TNotifyEvent& handler, TObject* sender);

// How every event of the toolkit reaches the program: the handler, if one is
// bound and the component is not being destroyed, called guarded; then every
// picture it drew on asks for its repaint.
void Deliver(const TNotifyEvent& handler, TComponent* sender);
