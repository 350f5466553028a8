#include "toolkit/controls/form.h"

#include "toolkit/controls/control.h"

#include <algorithm>
#include <iterator>

std::vector<TControl*> TForm::TabStops() const {
    std::vector<TControl*> stops;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
                 [](const TControl* control) { return control->TabOrder() >= 0; });
    // The orders are distinct; a stable sort would take a buffer from the heap.
    std::sort(stops.begin(), stops.end(),
              [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return stops;
}
