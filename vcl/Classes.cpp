/*
 * Ownership as a list in each owner: construction appends, destruction deletes the owned
 * components, then unlists itself.
 */
#include "vcl/Classes.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) delete components_.back();  // each removes itself
  if (owner_) std::erase(owner_->components_, this);
}
