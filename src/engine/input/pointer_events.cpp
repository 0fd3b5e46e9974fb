/*
 * Finds the object that takes an event by walking up the parent chain, then calls each matching
 * component on it; IsInteractable lets an object's own components veto.
 */
#include "engine/input/pointer_events.h"

#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/object.h"

namespace engine {

namespace detail {

Object* NearestWith(Object* from, bool (*matches)(Component&)) {
  for (Object* o = from; o; o = o->parent()) {
    for (Component* c : o->GetAll<Component>()) {
      if (c->isActiveAndEnabled() && matches(*c)) return o;
    }
  }
  return nullptr;
}

void DeliverTo(Object& target, bool (*matches)(Component&), const char* what,
               const std::function<void(Component&)>& call) {
  // A handler may add or remove components, so the receivers are fixed before the first call.
  std::vector<Ref<Component>> receivers;
  for (Component* c : target.GetAll<Component>()) {
    if (matches(*c)) receivers.emplace_back(*c);
  }
  for (auto& r : receivers) {
    Component* c = r.get();
    // An earlier handler in this loop may have destroyed or switched off this one, so it is
    // checked again just before its call.
    if (!c || !c->isActiveAndEnabled()) continue;
    Lifecycle::InvokeWith(*c, what, [&] { call(*c); });
  }
}

}  // namespace detail

bool IsInteractable(const Object& o) {
  for (Interactable* i : o.GetAll<Interactable>()) {
    auto* c = dynamic_cast<Component*>(i);
    // A disabled Interactable has no vote; with no voter left the answer is true.
    if (c && !c->enabled()) continue;
    if (!i->IsInteractable()) return false;
  }
  return true;
}

}  // namespace engine
