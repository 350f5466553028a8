#include "toolkit/controls/form.h"

#include "toolkit/controls/control.h"

#include <algorithm>
#include <iterator>

std::vector<TControl*> TForm::TabStops() const {
    std::vector<TControl*> stops;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
                 [](const TControl* control) { return control->TabOrder() >= 0; });
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return stops;
}
