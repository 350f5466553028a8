#include "toolkit/system/object.h"

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->components_.emplace_back(this);
}

TComponent::~TComponent() { DestroyComponents(); }

void TComponent::DestroyComponents() {
    MarkBeingDestroyed();
    while (!components_.empty()) components_.pop_back();
}

void TComponent::MarkBeingDestroyed() {
    if (beingDestroyed_) return;
    beingDestroyed_ = true;
    for (const auto& component : components_) component->MarkBeingDestroyed();
}
