/*
 * Creates, copies and searches the objects of a scene, whose root objects it owns. Instantiate and
 * Clone bracket their work with BeginBuild and EndBuild, so components do not start their
 * lifecycle on a half-made tree. Clone works in passes: objects first, then components, then the
 * handles between them, and last the attach step. During that time a file-wide pointer to the
 * clone's state lets copied references register themselves for remapping.
 */
#include "engine/core/scene.h"

#include <unordered_map>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine {

using detail::Lifecycle;

Scene::Scene(std::string name, Container* appContext)
    : sceneName(std::move(name)), bindings(std::make_unique<Container>(appContext, this)) {}

Scene::~Scene() = default;

Object& Scene::Create(std::string name, Object* parent) {
  if (parent) return parent->CreateChild(std::move(name));
  auto o = std::make_unique<Object>(*this, std::move(name));
  Object& ref = *o;
  roots.push_back(std::move(o));
  Lifecycle::SetEverActive(ref);
  return ref;
}

Object& Scene::Instantiate(const Template& build, std::string name, Object* parent) {
  // Begun before Create, so the root itself is also made inside the build.
  Lifecycle::BeginBuild();
  Object& root = Create(std::move(name), parent);
  try {
    build(root);
  } catch (const std::exception& e) {
    // After a std::exception the build is still closed, and the caller gets the object as far as
    // it was built.
    log::Error("building {} failed: {}", root.path(), e.what());
  }
  Lifecycle::EndBuild();
  return root;
}

namespace {

struct CloneState {
  // Keyed by slot for lookup; the full old id is kept so that Remap can reject a handle with the
  // same slot but another identity.
  std::unordered_map<uint32_t, std::pair<HandleId, Entity*>> map;  // old slot -> (old id, copy)
  std::vector<std::pair<void*, void (*)(void*, Entity* (*)(HandleId))>> refs;
};
CloneState* activeClone = nullptr;

// Gives the copy of an entity inside the cloned tree, and null for one outside it.
Entity* Remap(HandleId id) {
  auto it = activeClone->map.find(id.slot);
  if (it == activeClone->map.end() || !(it->second.first == id)) return nullptr;
  return it->second.second;
}

Object& CopyTree(Scene& scene, const Object& from, Object* parent, std::vector<std::pair<const Object*, Object*>>& pairs) {
  Object& to = scene.Create(from.name(), parent);
  to.SetTag(from.tag());
  to.SetLayer(from.layer());
  // Local values are copied, so the clone keeps its pose relative to the new parent, not its place
  // in the world.
  to.transform().SetLocalPosition(from.transform().localPosition());
  to.transform().SetLocalRotation(from.transform().localRotation());
  to.transform().SetLocalScale(from.transform().localScale());
  to.SetActive(from.activeSelf());
  activeClone->map[from.handleId().slot] = {from.handleId(), &to};
  // Parents are recorded before their children, and the later component passes follow this order.
  pairs.emplace_back(&from, &to);
  for (size_t i = 0; i < from.childCount(); ++i) {
    if (!from.child(i).destroyRequested()) CopyTree(scene, from.child(i), &to, pairs);
  }
  return to;
}

}  // namespace

namespace detail {
bool cloning = false;
// Stores the reference's address for a later fix, as its target may not have been copied yet;
// outside a clone it does nothing.
void NoteClonedRef(void* ref, void (*fix)(void*, Entity* (*)(HandleId))) {
  if (activeClone) activeClone->refs.emplace_back(ref, fix);
}
}  // namespace detail

Object& Scene::Clone(const Object& original, Object* parent) {
  CloneState state;
  activeClone = &state;
  Lifecycle::BeginBuild();
  std::vector<std::pair<const Object*, Object*>> pairs;
  Object& copy = CopyTree(*this, original, parent, pairs);
  // Components are copied after every object exists, so handles to objects remap; handles to
  // components are fixed once all components exist.
  std::vector<std::pair<Component*, Component*>> componentPairs;
  detail::cloning = true;
  for (auto& [from, to] : pairs) {
    for (size_t i = 0; i < from->componentCount(); ++i) {
      Component& c = from->component(i);
      auto cloner = Lifecycle::Cloner(c);
      // CloneThunk returns null for a component type without a copy constructor.
      std::unique_ptr<Component> made = cloner ? cloner(c) : nullptr;
      if (!made) {
        log::Warning("a component of {} cannot be copied and was left out of the clone", from->path());
        continue;
      }
      Component* raw = made.get();
      // The copy constructor leaves the owner empty, so it is set before the component joins its
      // new object.
      Lifecycle::SetOwner(*made, *to);
      Lifecycle::Components(*to).push_back(std::move(made));
      state.map[c.handleId().slot] = {c.handleId(), raw};
      componentPairs.emplace_back(&c, raw);
    }
  }
  detail::cloning = false;
  // The stored addresses point into heap-allocated components, so they still hold after the
  // component vectors have grown.
  for (auto& [ref, fix] : state.refs) fix(ref, &Remap);
  activeClone = nullptr;
  // Attached comes after the handles are fixed, so it meets components that already refer to the
  // copies.
  for (auto& [from, to] : componentPairs) {
    (void)from;
    Lifecycle::Attached(*to);
  }
  Lifecycle::EndBuild();
  return copy;
}

Object* Scene::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots) {
    // Roots may share a name: for "Panel/Close", a first "Panel" without a "Close" is passed over
    // and the next "Panel" is tried.
    if (r->name() != first || r->destroyRequested()) continue;
    if (slash == std::string_view::npos) return r.get();
    if (Object* o = r->Find(path.substr(slash + 1))) return o;
  }
  return nullptr;
}

Object* Scene::FindByName(std::string_view name, bool includeInactive) const {
  for (auto& r : roots) {
    if (Object* o = r->FindDeep(name, includeInactive)) return o;
  }
  return nullptr;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<Object*> out;
  std::function<void(Object&)> walk = [&](Object& o) {
    // An inactive object hides its whole subtree, whereas one awaiting destruction is only left
    // out itself and its children are still visited.
    if (!includeInactive && !o.activeSelf()) return;
    if (o.tag() == tag && !o.destroyRequested()) out.push_back(&o);
    for (size_t i = 0; i < o.childCount(); ++i) walk(o.child(i));
  };
  for (auto& r : roots) walk(*r);
  return out;
}

}  // namespace engine
