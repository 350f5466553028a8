#include "toolkit/system/object.h"

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->components_.emplace_back(this);
}

TComponent::~TComponent() { DestroyComponents(); }

void TComponent::DestroyComponents() {
    while (!components_.empty()) components_.pop_back();
}
