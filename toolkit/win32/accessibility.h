#pragma once

#include "toolkit/controls/control.h"

#include <windows.h>
#include <oleacc.h>

// What assistive technology is told of a control beyond what the system's
// own object for its window says (the control's role, name and value,
// TControl::Native): given to the system's annotation service
// (IAccPropServices, dynamic annotation), which Windows keeps beside its
// objects. Where the service refuses, as Wine's does, the window answers
// for itself from then on, with an object of ours (accessibility_fallback/).

// The service the application made on its thread, or null: while there is
// none, every window answers for itself.
void UseAnnotationService(IAccPropServices* service);

// Has the system's object for the control's window say its role, name and
// value as they are now, or the window answer for itself; and forgets them
// as the window goes.
void ShowAccessibility(TControl::Native& native);
void ForgetAccessibility(TControl::Native& native);

// A VARIANT of a whole number: a child's number, a role, a state.
inline VARIANT LongVariant(LONG number) {
    VARIANT variant;
    variant.vt = VT_I4;
    variant.lVal = number;
    return variant;
}
