/*
 * Implements the object tree and the parts of components that touch it. Each object is owned by
 * exactly one list, its parent's children or its scene's roots, and moving it means taking the
 * pointer out of one list and putting it into another while parentObject is kept in step. Changes
 * of activity, scene or lifetime are handed to Lifecycle, which runs the callbacks. Destroy only
 * marks and requests, so a doomed object can still be in the tree, where the name searches skip
 * it.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace engine {

using detail::Lifecycle;

Object::Object(Scene& scene, std::string name) : ownerScene(&scene), objectName(std::move(name)) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parentObject) {
    if (!o->selfActive) return false;
  }
  return true;
}

void Object::SetActive(bool active) {
  if (selfActive == active) return;
  // Under an inactive ancestor the object is inactive before and after, so only its own flag
  // changes and no tree is woken or put to rest.
  bool parentActive = !parentObject || parentObject->activeInHierarchy();
  selfActive = active;
  if (!parentActive) return;
  if (active) {
    Lifecycle::ActivateTree(*this);
  } else {
    Lifecycle::DeactivateTree(*this);
  }
}

int Object::siblingIndex() const {
  auto& list = parentObject ? parentObject->children : Lifecycle::Roots(*ownerScene);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  // Reached while the object is held outside its list, as in the middle of a reparent.
  return -1;
}

void Object::SetSiblingIndex(int index) {
  auto& list = parentObject ? parentObject->children : Lifecycle::Roots(*ownerScene);
  int from = siblingIndex();
  if (from < 0) return;
  auto self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  // The index is the final position, counted after the object was taken out. With A B C D, moving
  // A to 2 leaves B C D and inserts before D, giving B C A D. A negative or too large index means
  // last.
  size_t to = index < 0 || static_cast<size_t>(index) > list.size() ? list.size() : static_cast<size_t>(index);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

// The walk starts at the object itself, so it counts as its own child; SetParent relies on this to
// refuse an object as its own parent.
bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* o = this; o; o = o->parentObject) {
    if (o == &ancestor) return true;
  }
  return false;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
  if (newParent == parentObject) return;
  if (newParent && newParent->IsChildOf(*this)) {
    log::Error("{} cannot become a child of its own descendant {}", path(), newParent->path());
    return;
  }
  // Activity and world pose must be read before the move, while the old parent chain still
  // applies.
  bool wasActive = activeInHierarchy();
  glm::vec3 worldPos = xform.position();
  glm::quat worldRot = xform.rotation();
  glm::vec3 worldScale = xform.lossyScale();

  auto& from = parentObject ? parentObject->children : Lifecycle::Roots(*ownerScene);
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  // The scene changes before the new list is chosen, and the object is in neither list meanwhile.
  if (newParent && &newParent->scene() != ownerScene) Lifecycle::MoveToScene(*this, newParent->scene());
  auto& to = newParent ? newParent->children : Lifecycle::Roots(*ownerScene);
  to.push_back(std::move(self));
  parentObject = newParent;

  if (keepWorldPose) {
    glm::quat parentRot = newParent ? newParent->transform().rotation() : glm::quat(1, 0, 0, 0);
    glm::vec3 parentScale = newParent ? newParent->transform().lossyScale() : glm::vec3(1.0f);
    // Local values are the world values with the new parent's share taken out: world scale 3 under
    // a parent of scale 2 gives local scale 1.5.
    xform.localRot = glm::normalize(glm::inverse(parentRot) * worldRot);
    for (int i = 0; i < 3; ++i) {
      // Under a zero-scale parent there is no scale that keeps the pose; keep our own instead.
      if (parentScale[i] != 0.0f) xform.localScl[i] = worldScale[i] / parentScale[i];
    }
    xform.MarkDirty();
    xform.SetPosition(worldPos);
  }
  xform.MarkDirty();

  // Callbacks run only now, when the list, parent and pose agree. Moving between two active
  // parents or two inactive ones wakes and rests nothing.
  bool nowActive = activeInHierarchy();
  if (wasActive && !nowActive) Lifecycle::DeactivateTree(*this);
  if (!wasActive && nowActive) Lifecycle::ActivateTree(*this);
  // Indexed, with the size read again each time, because a callback may attach components and make
  // the vector reallocate.
  for (size_t i = 0; i < components.size(); ++i) {
    if (Lifecycle::Created(*components[i])) Lifecycle::Invoke(*components[i], "OnParentChanged", &Component::OnParentChanged);
  }
}

Object& Object::CreateChild(std::string childName) {
  auto child = std::make_unique<Object>(*ownerScene, std::move(childName));
  Object& ref = *child;
  child->parentObject = this;
  children.push_back(std::move(child));
  // A new child has no components yet, so there is nothing to wake and recording the activity is
  // enough.
  if (ref.activeInHierarchy()) Lifecycle::SetEverActive(ref);
  return ref;
}

// The owner, the two function pointers and the place in the list are set before Attached runs, so
// that anything it calls finds the component complete.
Component& Object::Attach(std::unique_ptr<Component> c, void (*inj)(Component&, Container&),
                          std::unique_ptr<Component> (*clone)(const Component&)) {
  c->owner = this;
  c->injector = inj;
  c->cloner = clone;
  Component& ref = *c;
  components.push_back(std::move(c));
  Lifecycle::Attached(ref);
  return ref;
}

// Follows a path such as "Panel/Button" from this object's children, not from its own name. An
// empty path returns the object itself. The first live child with a matching name is taken at each
// step, without going back to try a later sibling of the same name.
Object* Object::Find(std::string_view p) const {
  const Object* at = this;
  while (!p.empty() && at) {
    auto slash = p.find('/');
    std::string_view part = p.substr(0, slash);
    const Object* next = nullptr;
    for (auto& ch : at->children) {
      if (ch->objectName == part && !ch->doomed) {
        next = ch.get();
        break;
      }
    }
    at = next;
    p = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

Object* Object::FindDeep(std::string_view n, bool includeInactive) {
  // An inactive object hides its whole subtree, but ancestors above the starting object are not
  // looked at. A doomed object is passed over while its children are still searched.
  if (!includeInactive && !selfActive) return nullptr;
  if (objectName == n && !doomed) return this;
  for (auto& ch : children) {
    if (Object* o = ch->FindDeep(n, includeInactive)) return o;
  }
  return nullptr;
}

std::string Object::path() const {
  if (!parentObject) return objectName;
  return parentObject->path() + "/" + objectName;
}

void Object::Destroy() {
  if (doomed) return;
  doomed = true;
  Lifecycle::RequestDestroy(*this);
}

void Object::DestroyImmediate() { Lifecycle::DestroyObjectNow(*this); }

void Object::MarkPersistent() {
  // Only roots can change lists below, so a child first leaves its parent, keeping its world pose.
  if (parentObject) SetParent(nullptr, true);
  Scene& target = Engine::Current().persistentScene();
  if (ownerScene == &target) return;
  auto& from = Lifecycle::Roots(*ownerScene);
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  Lifecycle::MoveToScene(*this, target);
  Lifecycle::Roots(target).push_back(std::move(self));
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (isEnabled == enabled) return;
  isEnabled = enabled;
  Lifecycle::ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return isEnabled && owner->activeInHierarchy(); }

// Passing this component as the owner is what lets StopAllRoutines find the routine later.
RoutineHandle Component::StartRoutine(Routine routine) { return engine::StartRoutine(std::move(routine), this); }
void Component::StopRoutine(RoutineHandle handle) { engine::StopRoutine(handle); }
void Component::StopAllRoutines() { StopRoutinesOf(*this); }

void Component::Destroy() {
  if (doomed) return;
  doomed = true;
  Lifecycle::RequestDestroy(*this);
}

}  // namespace engine
