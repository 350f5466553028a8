#pragma once

#include "toolkit/system/object.h"

#include <exception>

// How every event of the toolkit reaches the program: the handler, if one is
// bound and the component is not being destroyed, called guarded; then what
// must follow every handler, however it ended. It knows nothing of the layers
// above it, which register their parts here (and the program's identity in
// system/program_identity.h), so a control works without an application.
void Deliver(const TNotifyEvent& handler, TComponent* sender);

// Where an exception that escapes a handler goes, and no further: it must
// never unwind through the platform's own code. The application sets it for
// as long as it lives. With none set, no platform loop is running, and the
// exception goes on to the caller, with nothing after it.
using TExceptionSink = void (*)(TObject* sender, const std::exception& error);
void SetExceptionSink(TExceptionSink sink);

// What follows every handler: the pictures set it to the repaint of what the
// handler drew.
using TAfterHandler = void (*)();
void SetAfterHandler(TAfterHandler after);
