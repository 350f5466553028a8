#include "toolkit/win32/accessibility.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"

#include <functional>
#include <iterator>

namespace {

IAccPropServices* annotationService = nullptr;

// What a control may give of its own, each cleared as its window goes.
const MSAAPROPID AnnotatedProperties[] = {PROPID_ACC_ROLE, PROPID_ACC_NAME, PROPID_ACC_VALUE};

bool Annotate(IAccPropServices& annotations, const TControl::Native& native) {
    const HWND window = native.window;
    const auto annotate = [&](const MSAAPROPID& property, const std::function<String()>& text) {
        return !text ||
               SUCCEEDED(annotations.SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                                    ToWide(text()).c_str()));
    };
    const bool role =
        !native.accessibleRole ||
        SUCCEEDED(annotations.SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE,
                                          LongVariant(native.accessibleRole)));
    return role && annotate(PROPID_ACC_NAME, native.AccessibleName) && annotate(PROPID_ACC_VALUE, native.AccessibleValue);
}

}  // namespace

void UseAnnotationService(IAccPropServices* service) { annotationService = service; }

// Windows keeps what the control gives beside its own object for the
// window, which then says it, each time anew as it changes. Wine keeps
// nothing (its annotation service answers E_NOTIMPL): there, from the first
// refusal on, the window answers for itself.
void ShowAccessibility(TControl::Native& native) {
    if (native.answersForItself) return;
    if (annotationService && Annotate(*annotationService, native)) return;
    ForgetAccessibility(native);
    native.answersForItself = true;
}

void ForgetAccessibility(TControl::Native& native) {
    const bool givesAny = native.accessibleRole || native.AccessibleName || native.AccessibleValue;
    if (!annotationService || native.answersForItself || !givesAny) return;
    annotationService->ClearHwndProps(native.window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, AnnotatedProperties,
                                      static_cast<int>(std::size(AnnotatedProperties)));
}
